/*
 * Gives the board its asset helpers and its sound playback: picture lookup and handle setting on
 * the global asset owner, the list and loading of the board's sounds, a plain-pixel file read for
 * masks, and the board's channels. CreateChannels has to run before any sound plays, since each
 * play returns early while GemChannels is null; ReserveLandChannel also needs the land sound to be
 * held.
 */
#include "board/BoardAssets.h"

#include <iterator>
#include <vector>

#include "board/Board.h"
#include "board/GameGrid.h"
#include "media/Image.h"
#include "board/SoundPitch.h"
#include "media/ImageCodec.h"
#include "resources/GameImage.h"
#include "media/Audio.h"
#include "resources/ChannelArray.h"
#include "resources/GameChannel.h"
#include "resources/GameSound.h"
#include "resources/Assets.h"
#include "resources/ResourceRegistry.h"

std::shared_ptr<TGameImage> BoardImage(const std::string& name) {
    return Assets().Holds(name) ? Assets().HeldPicture(name) : nullptr;
}

void SetBoardImageHandle(const std::shared_ptr<TGameImage>& image, float x, float y) {
    // A null wrapper or a wrapper without an image is left alone.
    if (!image || !image->image) return;
    image->image->handle_x = x;
    image->image->handle_y = y;
}

TPixmap BoardPixmap(const std::string& file) {
    auto pixmap = LoadPixmap(Resources().Path(ResourceKind::Picture, file));
    return pixmap ? *pixmap : TPixmap();
}

namespace {
const char* const kBoardSounds[] = {"click", "clickrev", "invalid", "swap", "failed", "matchbrick", "matchnobrick",
                                    "lockedclick", "unlock", "land", "hint", "lion", "star", "axebrick",
                                    "axenobrick", "paintpot", "horn", "tornado", "alarm", "echopop",
                                    "gaugefull1", "gaugeempty"};
}  // namespace

// Twenty-two fixed names followed by wuzzet1..wuzzet7, 29 in all, the same names TBoardArt::From
// asks for.
std::vector<std::string> BoardSoundNames() {
    std::vector<std::string> names(std::begin(kBoardSounds), std::end(kBoardSounds));
    for (int n = 1; n <= 7; ++n) names.push_back("wuzzet" + std::to_string(n));
    return names;
}

void LoadBoardSound(const std::string& name) { Assets().Sound(TAssetRequest::Sound(name)); }

void LoadBoardSounds() {
    for (const auto& name : BoardSoundNames()) LoadBoardSound(name);
}

void TBoard::PlaySound(const std::shared_ptr<TGameSound>& sound, float pitch) {
    if (!sound || !GemChannels) return;
    // The pitch is written into the sound object itself before playing, on no particular channel,
    // at full volume.
    sound->pitch = pitch;
    GemChannels->PlayGameSound(*sound, nullptr, 1.0f, 0.0f);
}

void TBoard::PlayLandSound() {
    if (!Grid) return;
    const auto& channel = Grid->LandChannel;
    if (!Art.LandSound || !channel || !GemChannels) return;
    // While the previous landing sound still plays, a new landing stays silent, so a cascade of
    // gems does not stack copies.
    if (channel->Channel && channel->Channel->Playing()) return;
    // The count rises by one per played landing and chooses the pitch, so successive landings
    // differ; the post-increment passes the old count.
    Art.LandSound->pitch = LandingPitch(Grid->LandingCount++);
    GemChannels->PlayGameSound(*Art.LandSound, channel, 1.0f, 0.0f);
}

void TGameGrid::ReserveLandChannel() {
    // Without its sounds loaded (rules tests, tools) the board plays nothing.
    if (!Board.Art.LandSound) return;
    if (Board.GemChannels) {
        LandChannel = Board.GemChannels->GetChannel();
        if (LandChannel) LandChannel->Reserved = 1;
    }
}

void TBoard::CreateChannels() {
    // A second call keeps the existing channels.
    if (GemChannels) return;
    GemChannels = TChannelArray::Create(8);
    AlarmChannel = TGameChannel::Create();
    ExplodeChannel = TGameChannel::Create();
}
