; Plucked and bowed strings.

; A string pulled aside at iPlace along its length presses on the bridge with a pulse of that
; width. One period of the pulse goes round a tuned delay line, which dies away in iRing seconds.
opcode String, a, iiii
  iHertz, iPlace, iRing, iBrightness xin
  iPeriod = 1 / iHertz
  aTime line 0, iPeriod, 1
  aUntilPlace = limit((iPlace - aTime) * 40, 0, 1)
  aUntilEnd = limit((1 - aTime) * 40, 0, 1)
  aPull = aUntilPlace + (Hiss() * 0.12 - iPlace) * aUntilEnd
  aString streson butlp(aPull, iBrightness), iHertz, 0.001 ^ (iPeriod / iRing)
  kDamping expseg iBrightness, iRing * 0.3, iHertz * 3, 1, iHertz * 3
  xout buthp(tone(aString, kDamping), iHertz * 0.6)
endop

; The small, bright strumming guitar.
instr Vihuela
  aString = String($PITCH, 0.1, 1.4, 3500 + 5000 * $VELOCITY)
  aBody = pareq(buthp(aString, 240), 2000, 2, 0.7, $HIGH_SHELF)
  aNails = butbp(Hiss(), 4200, 3000) * Decay(0.03) * 0.35
  Play (aBody + aNails) * Held(0.001, 0.07), -5, $SEAT, (p4 - 62) / 40
endin

; The nylon-strung melody guitar.
instr Requinto
  aString = String($PITCH, 0.22, 2.4, 2000 + 3000 * $VELOCITY)
  Play pareq(aString, 230, 1.6, 1.2, $PEAK) * Held(0.001, 0.3), 4, $SEAT
endin

; Harp strings are left to ring.
instr Harp
  p3 = 0.85
  aString = String($PITCH, 0.36, 1.3, 2200 + 3000 * $VELOCITY)
  Play aString * linseg:a(1, p3 - 0.3, 1, 0.3, 0), 2, $SEAT, (p4 - 70) / 30
endin

; An electric guitar through a small, warm amplifier with its tremolo on.
instr Twang
  aString = String($PITCH, 0.17, 3.5, 5000)
  aAmplified = butlp(tanh(pareq(aString, 1900, 2, 1, $PEAK) * 2), 4200)
  Play buthp(aAmplified, 180) * (1 + oscili:a(0.18, 6.4)) * Held(0.001, 0.14), -2, $SEAT
endin

; Two fiddles in unison, sliding into the note; the peaks are the resonances of the body.
instr Violin
  kPitch = $PITCH * linseg:k(0.985, 0.035, 1)
  aBows = vco2(1, kPitch * Vibrato(0.008, 6.1), $SAW)
  aBows += vco2(0.45, kPitch * 1.003 * Vibrato(0.007, 5.4), $SAW)
  aBows += butbp(Hiss(), 3000, 2000) * Decay(0.15) * 0.6
  aBody = pareq(pareq(aBows, 480, 1.8, 2, $PEAK), 1500, 0.5, 2, $PEAK)
  aBody = pareq(aBody, 2700, 1.7, 1.5, $PEAK)
  Play butlp(buthp(aBody, 220), 4600) * Held(0.022, 0.12), -6, $SEAT
endin
