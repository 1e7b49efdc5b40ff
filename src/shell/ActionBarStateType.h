#pragma once

// The bar states are the theme's: its records name them.
#include "toolkit/theme/ShellThemeEnums.h"
