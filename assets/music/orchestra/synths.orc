; Electronic voices.

; Detuned saws, the sharp ones on one side and the flat ones on the other.
opcode WideSaws, aa, ki
  kPitch, iDetune xin
  aCentre = vco2(0.6, kPitch, $SAW, 0, random:i(0, 1))
  aFlat = vco2(1, kPitch * (1 - iDetune), $SAW, 0, random:i(0, 1))
  aSharp = vco2(1, kPitch * (1 + iDetune * 1.13), $SAW, 0, random:i(0, 1))
  xout aCentre + aFlat, aCentre + aSharp
endop

instr Pad
  aLeft, aRight WideSaws $PITCH, 0.004
  aShape = Held(0.1, 0.28)
  iCutoff = 600 + 2000 * $VELOCITY
  Play butlp(aLeft, iCutoff) * aShape, -18, $SEAT, -0.8
  Play butlp(aRight, iCutoff) * aShape, -18, $SEAT, 0.8
endin

; The two lowest formants of an open vowel.
opcode Vowel, a, a
  aCords xin
  xout butbp(aCords, 620, 380) + butbp(aCords, 1080, 300) * 0.6 + butbp(aCords, 2750, 400) * 0.3
endop

instr Choir
  aLeft, aRight WideSaws $PITCH * Vibrato(0.004, random:i(4.4, 5.4)), 0.003
  aShape = Held(0.16, 0.32)
  Play Vowel(aLeft) * aShape, -13, $SEAT, -0.7
  Play Vowel(aRight) * aShape, -13, $SEAT, 0.7
endin

instr Lead
  aLeft, aRight WideSaws $PITCH * Vibrato(0.004, 5.6), 0.005
  aCore = oscili:a(0.5, $PITCH) + oscili:a(0.3, $PITCH / 2)
  aShape = linseg:a(1, 0.15, 0.75) * Held(0.004, 0.12)
  kCutoff expseg 3000 + 5000 * $VELOCITY, 0.25, 3400, 1, 2800
  Play (butlp(aLeft, kCutoff) + aCore) * aShape, -8, $SEAT, -0.55
  Play (butlp(aRight, kCutoff) + aCore) * aShape, -8, $SEAT, 0.55
endin

; A tin toy: a pulse wave that closes quickly.
instr Toy
  aPulse = vco2(1, $PITCH * Vibrato(0.006, 6.5), $PULSE, linseg:k(0.25, 0.2, 0.42))
  aTone = butlp(buthp(aPulse, 150), expseg:k(2500 + 4500 * $VELOCITY, 0.18, 2000, 1, 1600))
  Play aTone * linseg:a(1, 0.16, 0.5) * Held(0.002, 0.07), -4, $SEAT
endin

giDrawbars ftgen 0, 0, 4096, 10, 1, 0.75, 0.5, 0.35, 0, 0.2, 0, 0.14

; The small electric organ of a cumbia band.
instr Organ
  aTone = oscili:a(1, $PITCH * (1 + oscili:k(0.004, 6.6)), giDrawbars)
  Play butlp(aTone + Partial(0.4, $PITCH * 3, 0.2), 4200) * Held(0.004, 0.05), -3, $SEAT
endin
