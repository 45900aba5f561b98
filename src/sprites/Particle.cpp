/*
 * Gives TParticle its own life cycle on top of TSprite. MoveParticle runs one logic update in a
 * fixed order: a hidden delay, phases, movement, destination and bounds checks, then fade, spin,
 * scale and lifetime. DrawParticle turns the fade counters into alpha. Phases are TParticlePhase
 * records in a shared list; ApplyPhase copies one into the particle, and ManagePhases advances
 * once its Length has passed. Kill releases held objects and leaves the owning TParticleList last,
 * after which ResetForReuse can restore the defaults.
 */
#include "sprites/Particle.h"

#include "media/Graphics.h"
#include "resources/GameImage.h"
#include "resources/LogicClock.h"
#include "sprites/AnimMath.h"
#include "sprites/ParticleList.h"

void TParticlePhase::SetFade(float inMs, float sustainMs, float outMs) {
    FadeInMS = inMs;
    FadeSustainMS = sustainMs;
    FadeMS = outMs;
}

std::shared_ptr<TParticle> TParticle::CreateSpecial(const std::shared_ptr<TGameImage>& image, float x, float y,
                                                    float dx, float dy, float ygravity, float fadeMs, int lightBlend,
                                                    int rotate, float rotationSpeed, float scale, float scaleSpeed,
                                                    int lifeMs) {
    auto particle = std::make_shared<TParticle>();
    particle->Setup(image, x, y, dx, dy, ygravity, fadeMs, lightBlend, rotate, rotationSpeed, scale, scaleSpeed,
                    lifeMs);
    return particle;
}

void TParticle::Setup(const std::shared_ptr<TGameImage>& newImage, float newX, float newY, float newDx,
                      float newDy, float newYGravity, float fadeMs, int lightBlend, int rotate,
                      float newRotationSpeed, float scale, float scaleSpeed, int lifeMs) {
    active = 1;
    SetImage(newImage);
    x = newX;
    y = newY;
    dx = newDx;
    dy = newDy;
    // A lifeMs of 0 or less leaves LifeCounter as it is, which is 0, meaning unlimited, on a new
    // or reset particle.
    if (lifeMs > 0) LifeCounter = LogicClock().TicksForMs(lifeMs);
    // Fractions of a millisecond are truncated; a fade of 0 leaves UseAlpha untouched and nothing
    // fades out.
    FadeLength = FadeCounter = LogicClock().TicksForMs(static_cast<int>(fadeMs));
    if (FadeLength > 0.0f) UseAlpha = 1;
    DoLightBlend = lightBlend;
    ygravity = newYGravity;
    DoRotate = rotate;
    RotationSpeed = newRotationSpeed;
    ScaleX = ScaleY = scale;
    // A scale speed of 0 leaves DoScale as it was.
    if (scaleSpeed != 0.0f) {
        ScaleXSpeed = ScaleYSpeed = scaleSpeed;
        DoScale = 1;
    }
}

void TParticle::ResetForReuse() {
    static const TParticle defaults;
    // The glow object is taken out before the copy from the defaults, reset in place and put back,
    // so its allocation is reused.
    auto glow = std::move(GlowCounter);
    *this = defaults;
    if (glow) *glow = TSineCounter();
    GlowCounter = std::move(glow);
}

void TParticle::SetDelay(int ms) {
    DelayCounter = LogicClock().TicksForMs(ms);
    if (DelayCounter > 0.0f) Hidden = 1;
}

std::shared_ptr<TParticlePhase> TParticle::AddPhase(int ms) {
    if (!PhaseList) PhaseList = std::make_shared<std::vector<std::shared_ptr<TParticlePhase>>>();
    auto phase = std::make_shared<TParticlePhase>();
    // The phase is returned for the caller to fill in; it only takes effect through StartPhases or
    // ApplyPhase.
    phase->Length = LogicClock().TicksForMs(ms);
    PhaseList->push_back(phase);
    return phase;
}

void TParticle::StartPhases() {
    // MoveParticle calls this when a delay ends; without a delay the caller must call it, because
    // ManagePhases does nothing while CurrentPhase is empty.
    if (!PhaseList || PhaseList->empty()) return;
    phaseIndex_ = 0;
    ApplyPhase(PhaseList->front());
}

void TParticle::ApplyPhase(const std::shared_ptr<TParticlePhase>& phase) {
    PhaseCounter = 0.0f;
    CurrentPhase = phase;
    if (!phase) return;
    Hidden = phase->Hidden;
    dx = phase->dx;
    dy = phase->dy;
    xgravity = phase->xgravity;
    ygravity = phase->ygravity;
    if (phase->SetCoords == 1) {
        x = phase->SetX;
        y = phase->SetY;
    }
    // Fade times are truncated to whole milliseconds; when there is no fade-in, the phase's Alpha
    // also becomes the fade-out's starting alpha unless it is -1.
    SetFade(static_cast<int>(phase->FadeInMS), static_cast<int>(phase->FadeSustainMS), static_cast<int>(phase->FadeMS),
            phase->Alpha);
    DoRotate = phase->DoRotate;
    RotationSpeed = phase->RotationSpeed;
    if (phase->DoScale) {
        DoScale = 1;
        ScaleXSpeed = ScaleYSpeed = phase->ScaleSpeed;
        // A Scale of 0 keeps the current size and only sets the speed; DoScale takes precedence
        // over DoScale2.
        if (phase->Scale != 0.0f) ScaleX = ScaleY = phase->Scale;
    } else if (phase->DoScale2) {
        DoScale = 1;
        ScaleXSpeed = phase->ScaleXSpeed;
        ScaleYSpeed = phase->ScaleYSpeed;
        if (phase->ScaleX != 0.0f || phase->ScaleY != 0.0f) {
            ScaleX = phase->ScaleX;
            ScaleY = phase->ScaleY;
        }
    }
    if (phase->Alpha != -1.0f) Alpha = phase->Alpha;
    if (phase->SetAngle) Rotation = phase->Angle;
}

void TParticle::SetFade(int fadeInMs, int sustainMs, int fadeOutMs, float initialAlpha) {
    FadeInLength = LogicClock().TicksForMs(fadeInMs);
    FadeSustainCounter = LogicClock().TicksForMs(sustainMs);
    FadeLength = LogicClock().TicksForMs(fadeOutMs);
    UseAlpha = 1;
    // With a fade-in, alpha rises from 0 as FadeCounter counts up to FadeInLength; MoveParticle
    // then moves on to the sustain and the fade-out.
    if (fadeInMs > 0) {
        FadeIn = 1;
        Alpha = 0.0f;
        FadeCounter = 0.0f;
    } else {
        FadeIn = 0;
        // Without one, the fade-out is armed at once, though a sustain counter, if set, still runs
        // first.
        FadeCounter = FadeLength;
        if (initialAlpha != -1.0f) InitialAlpha = initialAlpha;
    }
}

int TParticle::ManagePhases() {
    if (!PhaseList || !CurrentPhase) return 0;
    PhaseCounter += LogicClock().Delta;
    // Overshoot past Length is dropped because ApplyPhase restarts PhaseCounter at 0.
    if (PhaseCounter < CurrentPhase->Length) return 0;
    if (CurrentPhase->UserFunction) CurrentPhase->UserFunction(this);
    // Returns -1 after the last phase has run its length, which MoveParticle answers by killing
    // the particle; it returns 1 when a new phase was applied.
    if (phaseIndex_ + 1 >= static_cast<int>(PhaseList->size())) return -1;
    ++phaseIndex_;
    ApplyPhase((*PhaseList)[phaseIndex_]);
    return 1;
}

void TParticle::KillPhases() {
    PhaseList.reset();
    CurrentPhase.reset();
    phaseIndex_ = -1;
}

void TParticle::StopAtDestination() {
    dx = dy = xgravity = ygravity = 0.0f;
    x = static_cast<float>(DestX);
    y = static_cast<float>(DestY);
}

void TParticle::CallPhaseFunction() {
    if (CurrentPhase && CurrentPhase->UserFunction) CurrentPhase->UserFunction(this);
}

void TParticle::Move() { MoveParticle(); }

int TParticle::MoveParticle() {
    // 1. Waiting hidden.
    if (DelayCounter > 0.0f) {
        DelayCounter -= LogicClock().Delta;
        // While waiting, the rest of the update is skipped, including the life countdown.
        if (DelayCounter > 0.0f) {
            Hidden = 1;
            return 1;
        }
        DelayCounter = 0.0f;
        Hidden = 0;
        if (PhaseList) StartPhases();
        if (DelayFinished) DelayFinished(this);
    }
    // 2. Phases.
    if (PhaseList && ManagePhases() == -1) {
        Kill();
        return 0;
    }
    // 3. Movement.
    if (UserMove) UserMove(this);
    else if (UpdateOriginalCoords) MoveOriginalCoords();
    else TSprite::Move();
    // 4. Destination.
    if (DestinationReached || KillOnDestinationReached == 1) {
        // Arrival is judged in the direction of travel: dx -2 at x 38 with a DestX of 40 has
        // arrived, and a still particle arrives once it is at or left of DestX. The callback fires
        // on every update this holds.
        const bool arrivedX = (dx <= 0.0f && x <= DestX) || (dx > 0.0f && x >= DestX);
        const bool arrivedY = (dy <= 0.0f && y <= DestY) || (dy > 0.0f && y >= DestY);
        if (arrivedX && arrivedY) {
            if (DestinationReached) DestinationReached(this);
            if (KillOnDestinationReached == 1) {
                Kill();
                return 0;
            }
        }
    }
    // 5. Off the screen.
    if (!NoOutOfBounds && OutOfBounds()) {
        Kill();
        return 0;
    }
    int alive = 1;
    // 6. Fade.
    if (FadeIn != 0.0f) {
        FadeCounter += LogicClock().Delta;
        // After the fade-in, FadeCounter is set to FadeLength, so a fade-out follows once any
        // sustain has run.
        if (FadeCounter >= FadeInLength) {
            FadeCounter = FadeLength;
            FadeIn = 0;
            Alpha = 1.0f;
        }
    } else if (FadeSustainCounter > 0.0f) {
        FadeSustainCounter -= LogicClock().Delta;
        if (FadeSustainCounter <= 0.0f) {
            FadeSustainCounter = 0.0f;
            FadeCounter = FadeLength;
        }
    } else if (FadeCounter > 0.0f) {
        FadeCounter -= LogicClock().Delta;
        if (FadeCounter <= 0.0f) {
            Alpha = 0.0f;
            // KillOnFade is 1 by default, so a faded particle dies unless KillOnFade was set to 0.
            if (KillOnFade) {
                CallPhaseFunction();
                Kill();
                alive = 0;
            }
        }
    }
    // 7. Spin.
    if (DoRotate > 0) {
        Rotation += RotationSpeed * LogicClock().Delta;
        // A single wrap per update keeps the angle within 0 to 360 for speeds below 360 degrees
        // per update.
        if (Rotation >= 360.0f) Rotation -= 360.0f;
    } else if (DoRotate < 0) {
        Rotation -= RotationSpeed * LogicClock().Delta;
        if (Rotation < 0.0f) Rotation += 360.0f;
    }
    // 8. Scale: a particle that has shrunk away is done.
    if (DoScale == 1) {
        ScaleX += ScaleXSpeed * LogicClock().Delta;
        ScaleY += ScaleYSpeed * LogicClock().Delta;
        // alive keeps a particle that was already killed this update from being killed twice.
        if (alive && (ScaleX <= 0.0f || ScaleY <= 0.0f)) {
            CallPhaseFunction();
            Kill();
            alive = 0;
        }
    }
    // 9. Life.
    if (LifeCounter > 0.0f) {
        LifeCounter -= LogicClock().Delta;
        if (alive && LifeCounter <= 0.0f) {
            CallPhaseFunction();
            Kill();
            alive = 0;
        }
    }
    // 10. The carried generator.
    if (ParticleGenerator) ParticleGenerator->Manage();
    return alive;
}

void TParticle::Draw() { DrawParticle(); }

int TParticle::DrawParticle() {
    if (!active || Hidden == 1) return 0;
    if (FadeCounter > 0.0f) {
        // Fading out with a FadeLength of 50, a FadeCounter of 20 and an InitialAlpha of 0.8 draws
        // at 0.32.
        if (FadeIn != 0.0f) Alpha = FadeInLength > 0.0f ? FadeCounter / FadeInLength : 1.0f;
        else Alpha = FadeLength > 0.0f ? FadeCounter / FadeLength * InitialAlpha : InitialAlpha;
    }
    if (DoLightBlend) {
        SetBlend(LIGHTBLEND);
        TSprite::Draw();
        SetBlend(ALPHABLEND);
    } else {
        TSprite::Draw();
    }
    return 1;
}

void TParticle::Kill() {
    TSprite::Kill();
    if (UserKill) UserKill(this);
    active = 0;
    ParticleGenerator.reset();
    if (AttachedParticle) {
        if (KillAttachedParticle == 1) AttachedParticle->Kill();
        AttachedParticle.reset();
    }
    DataObject.reset();
    // Leaving the list comes last: the list may hand this object out again afterwards.
    if (TParticleList* owner = Particles) {
        // The back pointer is cleared first, so a repeated Kill does not try to leave the list
        // again.
        Particles = nullptr;
        owner->Remove(this);
    }
}
