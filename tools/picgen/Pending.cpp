/*
 * Book and scroll registration hooks that register no pictures.
 */
#include "Art.h"
#include "Registry.h"
void RegisterBook(Registry&) {}
void RegisterScrolls(Registry&) {}
