; Runs for the whole sound: adds echo and reverb to what the instruments played.
instr Mixer
  iBeat = p4  ; seconds

  ; A dotted-eighth echo that bounces from left to right, duller each time.
  iEchoTime = iBeat * 0.75
  iEchoFeedback = 0.5
  aEchoRight init 0
  aEchoLeft delay butlp(buthp(gaEcho + aEchoRight * iEchoFeedback, 300), 3800), iEchoTime
  aEchoRight delay aEchoLeft * 0.7, iEchoTime

  ; The plaza. No bass goes in, and the short delay keeps attacks clear of it.
  aSend delay buthp(gaReverb + aEchoLeft * 0.2, 280), 0.018
  aPlazaLeft, aPlazaRight reverbsc aSend, aSend, 0.8, 7500, sr, 0.4

  aRoom = 1 - gaDuck * 0.4
  aLeft = gaLeft + (aEchoLeft + aPlazaLeft) * aRoom
  aRight = gaRight + (aEchoRight + aPlazaRight) * aRoom
  outs butlp(buthp(aLeft, 26), 16000), butlp(buthp(aRight, 26), 16000)
  clear gaLeft, gaRight, gaReverb, gaEcho, gaDuck
endin
