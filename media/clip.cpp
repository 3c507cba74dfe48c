#include "media/clip.h"
