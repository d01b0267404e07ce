"""Plays a winning run in the game's window, through one xdotool that reads its commands as they come.

The pointer stands on a level's card, or on the button that starts a lesson. The level's first frame runs before its textures are loaded,
and the game's frame clock starts once they are, as its first picture is shown: each edge is sent
just before the frame that must see it is due.
Usage: play_run.py RUN WINDOW_ID"""
import ctypes
import subprocess
import sys
import time

FRAMES_PER_SECOND = 30
# The size of a level's view, which the window shows letterboxed.
VIEW = (889, 500)
# Before its frame is due, so that the loop that ticks that frame finds the edge waiting.
LEAD_SECONDS = 0.008
PATIENCE_SECONDS = 10

_x11 = ctypes.CDLL("libX11.so.6")
_x11.XOpenDisplay.restype = ctypes.c_void_p
_x11.XDefaultRootWindow.restype = ctypes.c_ulong
_x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x11.XGetImage.restype = ctypes.c_void_p
_x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                           ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_x11.XGetPixel.restype = ctypes.c_ulong
_x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
_x11.XDestroyImage.argtypes = [ctypes.c_void_p]
_display = ctypes.c_void_p(_x11.XOpenDisplay(None))
_root = _x11.XDefaultRootWindow(_display)
_ALL_PLANES, _Z_PIXMAP = 0xFFFFFFFF, 2


def strip(x, y, width):
    """Every eighth pixel of a row of the screen."""
    image = _x11.XGetImage(_display, _root, x, y, width, 1, _ALL_PLANES, _Z_PIXMAP)
    pixels = tuple(_x11.XGetPixel(image, i, 0) for i in range(0, width, 8))
    _x11.XDestroyImage(image)
    return pixels


def moves_of(run, window):
    """(frames before it, xdotool command) for each edge and each move of the pointer of a replay
    script, and the script's length in frames. `window` is (x, y, width, height) on the screen."""
    x, y, width, height = window
    scale = min(width / VIEW[0], height / VIEW[1])
    left, top = (width - VIEW[0] * scale) / 2, (height - VIEW[1] * scale) / 2
    frame, moves = 0, []
    for line in open(run):
        word = line.split("#")[0].split()
        if not word:
            continue
        if word[0] == "tick":
            frame += int(word[1]) if len(word) > 1 else 1
        elif word[0] in ("down", "up"):
            moves.append((frame, f"mouse{word[0]} 1"))
        elif word[0] == "pointer":
            # A press with the pointer off the window would never reach the game, and a run that
            # only says where the pointer starts may put it in a corner of the view.
            across = min(max(round(left + float(word[1]) * scale), 1), width - 2)
            down = min(max(round(top + float(word[2]) * scale), 1), height - 2)
            moves.append((frame, f"mousemove {x + across} {y + down}"))
        else:
            sys.exit(f"{run}: '{word[0]}' cannot be played in a window")
    return moves, frame


def main():
    run, window = sys.argv[1], sys.argv[2]
    shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                           capture_output=True, text=True, check=True).stdout
    geometry = dict(line.split("=") for line in shell.split())
    x, y, width, height = (int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
    moves, length = moves_of(run, (x, y, width, height))
    # Low in the window, where the level's floor is drawn.
    row = (x + 8, y + height * 9 // 10, width - 16)

    xdotool = subprocess.Popen(["xdotool", "-"], stdin=subprocess.PIPE, text=True, bufsize=1)
    menu = strip(*row)
    print("mousedown 1\nsleep 0.05\nmouseup 1", file=xdotool.stdin, flush=True)
    clicked = time.perf_counter()
    # The world's menu has flowers that sway along its foot, and the level changes the whole row.
    while sum(a != b for a, b in zip(strip(*row), menu)) * 2 < len(menu):
        if time.perf_counter() - clicked > PATIENCE_SECONDS:
            sys.exit("the level never showed")
    shown = time.perf_counter()
    for frames_before, command in moves:
        due = shown + frames_before / FRAMES_PER_SECOND - LEAD_SECONDS
        while time.perf_counter() < due - 0.002:
            time.sleep(0.0005)
        while time.perf_counter() < due:
            pass
        print(command, file=xdotool.stdin, flush=True)
    xdotool.stdin.close()
    xdotool.wait()
    time.sleep(max(0, shown + length / FRAMES_PER_SECOND - time.perf_counter()))


main()
