#pragma once
#include <memory>
#include <string>

struct TImage;
class TShadow;

// Smallest power of two (from 1) that is not below n: 1 for 0 or 1, 64 for 64, 128 for 65.
int NextPowerOfTwo(int n);

// One loaded picture, single frame or animation strip, filed by name in the image bank.
class TGameImage {
public:
    std::string name;               // upper-cased base file name (the bank key)
    std::shared_ptr<TImage> image;  // all frames
    int w = 0, h = 0;               // one frame
    float w2 = 0.0f, h2 = 0.0f;     // integer halves of w and h
    int midhandled = 0;
    int tag = 0;

    virtual ~TGameImage() = default;

    virtual long long CalcRAM() const;   // bytes in memory
    virtual long long CalcVRAM() const;  // bytes as power-of-two textures
    static std::shared_ptr<TGameImage> Create(const std::string& path, int flags, int mid);
    static std::shared_ptr<TGameImage> CreateAuto(const std::string& path, int cellW, int cellH, int first,
                                                  int count, int flags, int mid);
    static std::shared_ptr<TGameImage> CreateFromImage(const std::shared_ptr<TImage>& mediaImage,
                                                       const std::string& name, int mid);
    // With a shadow, a black copy at the shadow's alpha and offset goes underneath.
    virtual void Draw(float x, float y, int frame = 0, const TShadow* shadow = nullptr) const;
    virtual void GetSize();
    virtual void Load(const std::string& path, int flags, int mid);
    virtual void LoadAnim(const std::string& path, int cellW, int cellH, int first, int count, int flags,
                          int mid);
    virtual void MidHandle(int flag);
    virtual void Precache();
    int FrameCount() const;
};
