; The drum kit.

; A sine that drops onto its pitch, driven so that small speakers still hear it.
instr Kick
  p3 = 0.26
  aSweep = $PITCH * (1 + Decay(0.16) * 2.4 + Decay(0.025) * 5)
  aBody = oscili:a(linseg:a(1, 0.045, 0.85, 0.1, 0.25, 0.115, 0), aSweep)
  aBeater = butbp(Hiss(), 3200, 3000) * Decay(0.025)
  gaDuck = max(gaDuck, linseg:a(0, 0.004, $VELOCITY, 0.05, $VELOCITY, 0.17, 0))
  Play (tanh(aBody * 1.7) + aBeater * 0.7) * Struck(p3), 4, $SEAT
endin

instr Snare
  p3 = 0.24
  aShell = Partial(0.7, $PITCH, 0.16) + Partial(0.35, $PITCH * 1.72, 0.11)
  aWires = butlp(buthp(Hiss(), 1400), 5000 + 4000 * $VELOCITY) * Decay(0.28)
  Play tanh(aShell + aWires * 1.4) * Struck(p3), 4, $SEAT
endin

; Three pairs of hands, not quite together.
instr Clap
  p3 = 0.26
  aHands expseg 1, 0.008, 0.15, 0.0005, 0.9, 0.008, 0.15, 0.0005, 1, 0.24, 0.002
  aNoise = Hiss()
  aSlap = butbp(aNoise, 1250, 900) + butbp(aNoise, 3200, 3000) * 0.35
  Play tanh(aSlap * aHands * 4) * Struck(p3), 2, $SEAT
endin

; Square waves at unrelated pitches, multiplied: the dense clang of a cymbal.
opcode Bronze, a, 0
  aLow = vco2(1, 587, $SQUARE) + vco2(1, 845, $SQUARE)
  aHigh = vco2(1, 1289, $SQUARE) + vco2(1, 1733, $SQUARE)
  xout aLow * aHigh * 0.25 + Hiss()
endop

; Closed on a short note, open on a long one.
instr Hat
  p3 = (p3 < 0.14 ? 0.07 : 0.22)
  Play buthp(buthp(Bronze(), 6500), 6500) * Decay(p3 * 1.5) * Struck(p3), -2, $SEAT
endin

instr Crash
  p3 = 1.9
  aWash = butlp(buthp(Bronze(), 3200), expon:k(13000, p3, 5500))
  Play aWash * Decay(2.8) * Struck(p3), -4, $SEAT
endin

instr Tom
  p3 = 0.34
  aSkin = oscili:a(Decay(0.45), $PITCH * (1 + Decay(0.15) * 0.5))
  aStick = butbp(Hiss(), 1500, 2000) * Decay(0.05)
  Play tanh((aSkin + aStick) * 1.4) * Struck(p3), 1, $SEAT, (52 - p4) / 18
endin
