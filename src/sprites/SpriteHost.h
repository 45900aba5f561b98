#pragma once
#include <string>

// What sprites and particles ask of the application: the share of particles the player asked
// for (the "Particles" setting, 0..100) and how far the view is scrolled (their pictures come
// from Resources()). The application installs its own; without one a plain host stands in
// whose fields tests set directly.
class TSpriteHost {
public:
    virtual ~TSpriteHost() = default;

    virtual int ParticlePercent() { return particlePercent; }
    virtual float ScrollX() { return scrollX; }
    virtual float ScrollY() { return scrollY; }

    // The plain host's state.
    int particlePercent = 100;
    float scrollX = 0.0f, scrollY = 0.0f;
};

// The host every sprite asks; never null.
TSpriteHost& SpriteHost();
// Installs `host` (nullptr puts the plain host back).
void SetSpriteHost(TSpriteHost* host);
