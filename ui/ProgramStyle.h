#pragma once

// The windows are laid out to the pixel, so the program draws them in one
// style that looks the same on every desktop. Call it once the application
// object exists.
void useProgramStyle();
