#pragma once
// Who drives the frames. On the desktop the game's loop runs until it is done
// and sleeps between frames itself; in a browser the page calls one frame per
// display refresh, so the loop body is handed over and the program's main
// returns at once while the game lives on.
#include <functional>
#include <string>

namespace yh {

// True where the platform calls the frames at the display's pace (a
// browser): the loop must then never sleep, since sleeping would stall the
// page.
bool FramesArePacedByPlatform();

// Runs `frame` until it returns false. In a browser it returns immediately,
// `frame` runs from the page's frame callback, and after every frame in
// which a file under `persistentDir` was written the page is asked to copy
// that folder into the browser's storage (Module.youheSync), so a closed tab
// loses nothing the game stored.
void RunFrameLoop(std::function<bool()> frame, const std::string& persistentDir);

}  // namespace yh
