#pragma once

// Framework switch: a name missing from the image or sound bank is a fatal error. It is on
// and nothing turns it off; with it off a lookup of a missing name returns null.
extern int FatalMissingResources;
