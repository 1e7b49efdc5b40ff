#pragma once

// Which popup hint to show: one enum for the theme's hint settings and the hint event.
#include "toolkit/theme/ShellThemeEnums.h"
