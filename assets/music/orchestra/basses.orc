; Basses. Each has a clean sine at the bottom, and harmonics by which small speakers carry the line.

instr Bass
  kCutoff expseg 500 + 1500 * $VELOCITY, 0.14, 420, 1, 260
  aEdge = butlp(vco2(1, $PITCH, $SAW), kCutoff)
  aWhole = tanh(oscili:a(0.6, $PITCH) + buthp(aEdge, $PITCH * 1.5) * 1.3)
  Play aWhole * linseg:a(1, 0.25, 0.75) * Held(0.005, 0.04), 3, $SEAT
endin

; The big acoustic bass guitar, whose strings are plucked in octaves.
instr Guitarron
  aStrings = String($PITCH, 0.25, 2, 1100) + String($PITCH * 2, 0.25, 1.4, 1400) * 0.6
  Play (Partial(0.6, $PITCH, 2.5) + buthp(aStrings, $PITCH * 1.5)) * Held(0.003, 0.09), 4, $SEAT
endin

instr Tuba
  kPitch = $PITCH * linseg:k(0.95, 0.03, 1)
  kBlat linseg 200, 0.025, 500 + 900 * $VELOCITY, 0.14, 420
  aHorn = buthp(butlp(vco2(1, kPitch, $SAW), kBlat), $PITCH * 1.5)
  Play tanh(oscili:a(0.55, kPitch) + aHorn * 1.8) * Held(0.01, 0.06), 2, $SEAT
endin

; Two saws that drift against each other, for the night.
instr Growl
  aSaws = vco2(1, $PITCH * 0.994, $SAW) + vco2(1, $PITCH * 1.006, $SAW)
  kCutoff expseg 700 + 1300 * $VELOCITY, 0.2, 600, 1, 380
  aSnarl = buthp(butlp(tanh(aSaws * 1.2), kCutoff), $PITCH * 2)
  Play (oscili:a(0.7, $PITCH) + aSnarl * 0.7) * Held(0.005, 0.04), 1, $SEAT
endin
