; Brass, reeds and flutes.

; The lips find the pitch from below, and the tone opens with the breath.
instr Trumpet
  kPitch = $PITCH * linseg:k(0.972, 0.03, 1) * Vibrato(0.008, 5.8)
  aLips = vco2(1, kPitch, $SAW) + vco2(0.35, kPitch * 1.004, $SAW)
  kBreath linsegr 0.15, 0.028, 1, 0.12, 0.68, 0.6, 0.8, 0.08, 0.1
  aHorn = butlp(aLips, $PITCH + kBreath * (1400 + 3600 * $VELOCITY))
  aBell = pareq(buthp(aHorn, 330), 1350, 2.2, 1, $PEAK)
  Play aBell * Held(0.012, 0.09), -7, $SEAT
endin

; Three reeds to a note, tuned slightly apart so that they shimmer.
instr Accordion
  aReeds = vco2(1, $PITCH, $PULSE, 0.3)
  aReeds += vco2(0.55, $PITCH + 3.1, $PULSE, 0.2, 0.3) + vco2(0.45, $PITCH - 2.3, $SAW, 0, 0.6)
  aBox = butlp(pareq(buthp(aReeds, 220), 1700, 1.6, 1, $PEAK), 4800)
  Play aBox * linseg:a(1, 0.08, 0.8, 0.5, 0.95) * Held(0.014, 0.06), -9, $SEAT
endin

; A closed pipe, so mostly odd harmonics.
instr Clarinet
  kPitch = $PITCH * linseg:k(0.988, 0.025, 1) * Vibrato(0.005, 5.5)
  aReed = vco2(1, kPitch, $PULSE, 0.47) + butbp(Hiss(), 2500, 1500) * 0.15
  Play butlp(buthp(aReed, 150), 1400 + $PITCH * 2.5 * $VELOCITY) * Held(0.014, 0.06), -7, $SEAT
endin

giFluteWave ftgen 0, 0, 4096, 10, 1, 0.28, 0.16, 0.04, 0.02

; A clay flute: a nearly pure tone, breath tuned by the pipe, and a chiff at the start.
instr Flute
  kPitch = $PITCH * linseg:k(0.982, 0.05, 1) * Vibrato(0.007, 5.1)
  aNoise = Hiss()
  aBreath = butbp(aNoise, $PITCH * 2, 250) * 0.5
  aChiff = butbp(aNoise, 3200, 2500) * (0.03 + Decay(0.12) * 0.4)
  aTone = oscili:a(Vibrato(0.12, 5.1), kPitch, giFluteWave)
  Play (aTone + aBreath + aChiff) * Held(0.03, 0.14), -3, $SEAT
endin
