#pragma once
#include <array>
#include <memory>

class TGameImage;
class TSprite;

// The clouds that drift over the campaign map, up and to the right. A cloud that has left
// the screen comes back from the lower left, so there are always some on their way. They
// draw from the program's own generator: they are only for the eye.
class TMapClouds {
public:
    static constexpr int MAX_CLOUD_IMAGES = 6;
    static constexpr int MAX_CLOUDS = 5;

    std::array<std::shared_ptr<TGameImage>, MAX_CLOUD_IMAGES> Images;
    std::array<std::shared_ptr<TSprite>, MAX_CLOUDS> Clouds;

    // Scatters the clouds over the screen; about half of them start further back.
    void Create();
    void Clear();
    void Manage();
    void Draw() const;

private:
    std::shared_ptr<TSprite> CreateCloud() const;
    static void MoveBack(TSprite& cloud);
    static bool Gone(const TSprite& cloud);
};
