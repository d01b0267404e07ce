; Hand percussion.

; A gourd scraped with a stick for as long as the note lasts, faster toward the end.
instr Guiro
  aRidges mpulse 1, expon:k(p3 > 0.115 ? 0.013 : 0.007, p3, 0.004)
  aScrape = aRidges * 8 + Hiss() * 0.16
  aGourd = butbp(aScrape, line:k(2500, p3, 3100), 700) + butbp(aScrape, 5200, 2200) * 0.6
  Play aGourd * linseg:a(0, 0.002, 1, p3 * 0.8 - 0.002, 0.6, p3 * 0.2, 0), 0, $SEAT
endin

instr Shaker
  p3 = 0.1
  aSeeds = butbp(buthp(Hiss(), 4000), 7500, 5000)
  Play aSeeds * expseg:a(0.05, 0.008, 1, 0.092, 0.01) * Struck(p3), -4, $SEAT
endin

; Played softly it is a muffled touch, played hard an open tone with a slap.
instr Conga
  iRing = ($VELOCITY < 0.6 ? 0.1 : 0.28)
  p3 = iRing
  aSkin = oscili:a(Decay(iRing), $PITCH * (1 + Decay(0.06) * 0.2))
  aSkin += Partial(0.35, $PITCH * 1.59, 0.09) + Partial(0.25, $PITCH * 2.3, 0.06)
  aPalm = butbp(Hiss(), 2000, 1800) * Decay(0.035) * $VELOCITY
  Play (aSkin + aPalm * 1.5) * Struck(p3), -2, $SEAT
endin

; A thin head on a ringing steel shell.
instr Timbal
  p3 = 0.3
  aHead = Partial(0.8, $PITCH, 0.3) + Partial(0.5, $PITCH * 1.59, 0.2)
  aShell = Partial(0.4, $PITCH * 2.14, 0.22) + Partial(0.3, $PITCH * 3.6, 0.14)
  aStick = buthp(Hiss(), 1800) * Decay(0.06)
  Play tanh(aHead + aShell + aStick) * Struck(p3), 3, $SEAT, (64 - p4) / 20
endin

instr Cowbell
  p3 = 0.18
  aIron = vco2(1, $PITCH, $SQUARE) + vco2(0.8, $PITCH * 1.48, $SQUARE)
  Play butbp(aIron, $PITCH * 1.9, 900) * expseg:a(1, 0.02, 0.3, 0.16, 0.01) * Struck(p3), -2, $SEAT
endin

instr Clave
  p3 = 0.08
  Play (Partial(1, $PITCH, 0.09) + Partial(0.25, $PITCH * 2.7, 0.03)) * Struck(p3), -4, $SEAT
endin

; A dancer's heel on a wooden platform.
instr Heel
  p3 = 0.14
  aBoards = Partial(0.8, $PITCH, 0.11) + Partial(0.6, $PITCH * 2.37, 0.07)
  aKnock = butbp(Hiss(), 1300, 1500) * Decay(0.06)
  Play tanh(aBoards + aKnock * 3) * Struck(p3), 2, $SEAT
endin
