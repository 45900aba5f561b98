/*
 * Keeps the map's clouds as a fixed row of sprite slots. Create fills each slot, Manage moves each
 * cloud and swaps any cloud that has left the screen for a new one set back below and left of the
 * screen, and Draw blends them in. A slot whose randomly picked image is missing stays empty, and
 * Manage and Draw skip it.
 */
#include "screens/MapClouds.h"

#include "app/Globals.h"
#include "media/Graphics.h"
#include "resources/ProgramRandom.h"
#include "resources/GameImage.h"
#include "sprites/Sprite.h"

void TMapClouds::Create() {
    for (auto& cloud : Clouds) {
        cloud = CreateCloud();
        if (cloud && Rand(0, 100) < 50) MoveBack(*cloud);
    }
}

void TMapClouds::Clear() {
    for (auto& cloud : Clouds) cloud.reset();
}

std::shared_ptr<TSprite> TMapClouds::CreateCloud() const {
    const auto& image = Images[static_cast<std::size_t>(Rand(0, MAX_CLOUD_IMAGES - 1))];
    if (!image) return nullptr;
    auto cloud = TSprite::Create(image, static_cast<float>(Rand(0, ScreenWidth)), static_cast<float>(Rand(0, ScreenHeight)));
    cloud->dx = static_cast<float>(Rnd(0.1, 0.3));
    cloud->dy = static_cast<float>(Rnd(-0.3, -0.1));
    cloud->Alpha = 0.8f;
    return cloud;
}

void TMapClouds::MoveBack(TSprite& cloud) {
    // Every cloud moves right and up, so a cloud shifted this way drifts back into view; for
    // example x 100 with w2 50 on an 800-wide screen becomes -650.
    cloud.x -= ScreenWidth - cloud.w2;
    cloud.y += ScreenHeight + cloud.h2;
}

bool TMapClouds::Gone(const TSprite& cloud) {
    // Past the right edge, or risen past the top: either way it will not come back.
    return cloud.x - cloud.w2 > ScreenWidth || cloud.y + cloud.h2 < 0;
}

void TMapClouds::Manage() {
    for (auto& cloud : Clouds) {
        if (!cloud) continue;
        cloud->Move();
        if (Gone(*cloud)) {
            cloud = CreateCloud();
            if (cloud) MoveBack(*cloud);
        }
    }
}

void TMapClouds::Draw() const {
    SetBlend(ALPHABLEND);
    for (const auto& cloud : Clouds)
        if (cloud) cloud->Draw();
    SetAlpha(1);
}
