#include "board/BoardAssets.h"

#include "app/Game.h"
#include "board/GameGrid.h"
#include "media/ImageCodec.h"
#include "resources/GameImage.h"
#include "resources/ImageBank.h"

std::shared_ptr<TGameImage> BoardImage(const std::string& name) {
    if (!ImageBank) return nullptr;
    return ImageBank->Find(name);
}

void SetBoardImageHandle(const std::shared_ptr<TGameImage>& image, float x, float y) {
    if (!image || !image->image) return;
    image->image->handle_x = x;
    image->image->handle_y = y;
}

TPixmap BoardPixmap(const std::string& file) {
    auto pixmap = LoadPixmap(Game->ImagePath + file);
    return pixmap ? *pixmap : TPixmap();
}

std::shared_ptr<TGameSound> BoardSound(const std::string&) { return nullptr; }
void PlayBoardSound(const std::shared_ptr<TGameSound>&, float) {}
void PlayLandSound() {}
void TGameGrid::SetSounds() {}
void TGameGrid::CreateChannels() {}
std::shared_ptr<TChannelArray> TGameGrid::GemChannels;
std::shared_ptr<TGameChannel> TGameGrid::AlarmChannel, TGameGrid::ExplodeChannel;
