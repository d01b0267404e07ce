; Sounds that mark the seams of a song, and the end of a run.

; A rocket going up for as long as the note lasts.
instr Riser
  kCentre expon 500, p3, 7000
  aSwell = expon:a(0.06, p3, 1) * Held(0.01, 0.04)
  Play butbp(Hiss(), kCentre, kCentre * 0.5) * aSwell, -6, $SEAT, -0.7
  Play butbp(Hiss(), kCentre * 1.1, kCentre * 0.5) * aSwell, -6, $SEAT, 0.7
endin

; The rocket bursts: a distant thud, then crackling.
instr Firework
  p3 = 1.6
  aThud = oscili:a(Decay(0.8), 42 + Decay(0.4) * 50) + butlp(Hiss(), 900) * Decay(0.5) * 1.5
  aSparks = linseg:a(0, 0.15, 0, 0.15, 1, p3 - 0.3, 0) * 2.5
  Play aThud * Struck(p3), 8, $SEAT
  Play butbp(dust2:a(1, 60), 3800, 3000) * aSparks, 8, $SEAT, -0.8
  Play butbp(dust2:a(1, 60), 4400, 3000) * aSparks, 8, $SEAT, 0.8
endin

; A paper balloon bursts and its confetti comes down.
instr Pop
  p3 = 0.42
  aAir = oscili:a(Decay(0.22), $PITCH * (0.5 + Decay(0.2) * 2))
  aPaper = butbp(Hiss(), expon:k(2200, p3, 600), 1200) * Decay(0.3)
  aConfetti = butbp(dust2:a(1, 220), 3600, 2500) * linseg:a(0, 0.05, 1, p3 - 0.05, 0)
  Play (aAir + aPaper * 1.3 + aConfetti * 0.7) * Struck(p3), 7, $SEAT
endin
