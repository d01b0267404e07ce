; What all instruments share: the fields of a note, a few envelopes, and the way into the mix.

#define PITCH #cpsmidinn(p4)#
#define VELOCITY #p5#
#define SEAT #p5, p6, p7, p8, p9, p10#  ; the velocity and the player's place in the mix, for Play

; Waveforms of vco2, which is band-limited.
#define SAW #0#
#define PULSE #2#
#define SQUARE #10#

; Modes of pareq.
#define PEAK #0#
#define HIGH_SHELF #2#

giHeadroom = -18  ; dB; mastering brings the level back up

gaLeft init 0
gaRight init 0
gaReverb init 0
gaEcho init 0
gaDuck init 0  ; 1 at a kick, falling to 0

; Falls by 60 dB in iSeconds.
opcode Decay, a, i
  iSeconds xin
  xout expon:a(1, iSeconds, 0.001)
endop

; Rises, holds while the note is held, and dies away after it.
opcode Held, a, ii
  iAttack, iRelease xin
  aLine linsegr 0, iAttack, 1, iRelease, 0
  xout aLine * aLine
endop

; For what is struck: the note lasts iSeconds whatever its written length, and ends without a click.
opcode Struck, a, i
  iSeconds xin
  xout linseg:a(0, 0.0006, 1, iSeconds - 0.0106, 1, 0.01, 0)
endop

; A pitch factor. A player lets a note settle before starting the vibrato.
opcode Vibrato, k, ii
  iDepth, iRate xin
  xout 1 + oscili:k(linseg:k(0, 0.12, 0, 0.22, iDepth), iRate)
endop

; White noise that differs from note to note.
opcode Hiss, a, 0
  aNoise rand 1, random:i(0.01, 0.99), 1
  xout aNoise
endop

; One mode of a struck body.
opcode Partial, a, iii
  iAmplitude, iHertz, iSeconds xin
  xout oscili:a(Decay(iSeconds) * (iHertz < sr * 0.4 ? iAmplitude : 0), iHertz)
endop

; Sends a note to the mix. iTrim, in dB, is what makes the instrument sit right at level 0;
; iSpread moves this one note away from its player's place.
opcode Play, 0, aiiiiiiio
  aSound, iTrim, iVelocity, iLevel, iPan, iReverb, iEcho, iPump, iSpread xin
  iGain = ampdb(giHeadroom + iTrim + iLevel) * iVelocity ^ 1.5
  iAngle = (limit(iPan + iSpread, -1, 1) + 1) * $M_PI / 4
  iLeft = cos(iAngle)
  iRight = sin(iAngle)
  aSound *= iGain
  if iPump > 0 then
    aSound *= 1 - gaDuck * iPump
  endif
  gaLeft += aSound * iLeft
  gaRight += aSound * iRight
  gaReverb += aSound * iReverb
  if iEcho > 0 then
    gaEcho += aSound * iEcho
  endif
endop
