#pragma once
#include <memory>
#include <string>
#include <vector>

#include "media/Pixmap.h"

class TGameImage;
class TGameSound;

// The board's view of the asset owner: a picture it holds by name, or null while
// it holds none of that name (the rule engine runs without them in tests and tools).
std::shared_ptr<TGameImage> BoardImage(const std::string& name);
void SetBoardImageHandle(const std::shared_ptr<TGameImage>& image, float x, float y);
// Loads the board's sounds (those not held yet).
void LoadBoardSounds();
std::vector<std::string> BoardSoundNames();
void LoadBoardSound(const std::string& name);
// A picture of the image folder read as plain pixels (masks); empty when missing.
TPixmap BoardPixmap(const std::string& file);
