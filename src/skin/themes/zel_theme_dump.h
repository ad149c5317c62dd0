// The dump names the theme that the windows wear: a first line with the current theme's name and
// image count, and the theme's name on every window's line.
#pragma once

void InstallThemeDump();
