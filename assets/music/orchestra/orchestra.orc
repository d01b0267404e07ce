; The orchestra that plays every sound of the game.

sr = 44100
ksmps = 30  ; divides the 1470 samples of a frame, so every beat starts on its exact sample
nchnls = 2
0dbfs = 1

seed 1  ; the same noise in every build

; Instruments run in the order in which they are defined: the kick first, because the others
; duck under it, and the mixer last.
#include "channel.orc"
#include "drums.orc"
#include "percussion.orc"
#include "mallets.orc"
#include "strings.orc"
#include "winds.orc"
#include "basses.orc"
#include "synths.orc"
#include "effects.orc"
#include "mixer.orc"
