/*
 * Defines the switch, on from the start, that makes a bank lookup of a missing name fatal.
 */
#include "resources/ResourceSwitches.h"

int FatalMissingResources = 1;
