/*
 * Registers the image class, whose alpha accessors are in the header.
 */
#include "ui/widgets/images.h"

REGISTER_WIDGET(Images);
