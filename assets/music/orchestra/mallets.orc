; Struck bars and bells.

; The bars are carved so that their overtones lie at 4 and 10 times the pitch, and a membrane on
; each resonator adds the buzz of a Chiapas marimba. Low bars ring longer, and lie to the left.
instr Marimba
  iRing = limit(1.1 * (440 / $PITCH) ^ 0.5, 0.5, 1.5)
  p3 = iRing * 0.8
  aBar = Partial(1, $PITCH, iRing)
  aOvertones = Partial(0.5, $PITCH * 4, iRing * 0.3) + Partial(0.16, $PITCH * 9.9, iRing * 0.1)
  aBuzz = buthp(aBar * aBar * (0.3 + aBar * 0.5), $PITCH * 1.5)
  aMallet = butbp(Hiss(), 1800, 1600) * Decay(0.02)
  Play (aBar + aBuzz + (aOvertones + aMallet) * $VELOCITY) * Struck(p3), 2, $SEAT, (p4 - 72) / 60
endin

; A music box: two tines that beat slowly against each other, and a glint on top.
instr Bell
  p3 = 1.3
  aTines = Partial(0.7, $PITCH, 1.8) + Partial(0.3, $PITCH * 1.003, 1.4)
  aGlint = Partial(0.3, $PITCH * 2, 0.9) + Partial(0.16, $PITCH * 3.01, 0.5)
  aGlint += Partial(0.12, $PITCH * 5.43, 0.16)
  Play (aTines + aGlint * $VELOCITY) * Struck(p3), 1, $SEAT
endin
