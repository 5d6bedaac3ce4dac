#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/WorldView.h"

namespace platform {

namespace {

// Each emitter gets the next seed, so a run with the same scenes makes the
// same effects while no two emitters repeat each other.
std::uint64_t nextEmitterSeed() {
    static std::uint64_t emitters = 0;
    return 0x9a71c1e5ULL + emitters++;
}

}  // namespace

ParticleEmitter::ParticleEmitter() : random_(nextEmitterSeed()) {}

bool ParticleEmitter::checkSettings() {
    const bool good = rate >= 0.0f && maxParticles >= 0;
    if (!good && !warnedSettings_) {
        warnedSettings_ = true;
        Log::warning("ParticleEmitter on \"" + gameObject().name +
                     "\": rate and maxParticles must not be negative; emitting nothing");
    }
    return good;
}

int ParticleEmitter::room() const {
    return std::max(0, maxParticles - static_cast<int>(particles_.size()));
}

void ParticleEmitter::emit(Vec2 at, float headStart, float aim) {
    Particle p;
    p.lifetime = random_.range(lifetime.min, lifetime.max);
    const float heading = aim + random_.range(-0.5f * spread, 0.5f * spread);
    p.velocity = rotated({random_.range(speed.min, speed.max), 0.0f}, heading);
    p.velocity.y -= gravity * headStart;
    p.position = at + p.velocity * headStart;
    p.age = headStart;
    if (p.age < p.lifetime) particles_.push_back(p);
}

void ParticleEmitter::burst(int count) {
    if (count < 0) {
        Log::warning("ParticleEmitter on \"" + gameObject().name + "\": burst of " +
                     std::to_string(count) + " particles ignored");
        return;
    }
    if (!checkSettings()) return;
    const Vec2 here = gameObject().transform().position().xy();
    const float aim = gameObject().transform().rotation() + direction;
    const int made = std::min(count, room());
    // At most one allocation for the whole burst rather than one per
    // doubling, still growing by at least double for an emitter that bursts
    // again and again.
    const std::size_t needed = particles_.size() + static_cast<std::size_t>(made);
    if (needed > particles_.capacity()) {
        particles_.reserve(std::max(needed, 2 * particles_.capacity()));
    }
    for (int i = made; i > 0; --i) emit(here, 0.0f, aim);
    if (!particles_.empty()) scene().rejoinLateUpdates(*this);
}

void ParticleEmitter::lateUpdate() {
    if (burstsOnly && particles_.empty()) {
        scene().restFromLateUpdates(*this);
        return;
    }
    const float dt = scene().time().deltaTime;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // The last position only matters to emission by rate.
    if (burstsOnly) return;

    // After a frame without an update (hidden, switched off) the old position
    // says nothing about the way the object came.
    const std::uint64_t frame = scene().time().frameCount;
    const Vec2 here = gameObject().transform().position().xy();
    const Vec2 from = lastFrame_ + 1 == frame ? lastPosition_ : here;
    lastPosition_ = here;
    lastFrame_ = frame;
    if (!emitting || !checkSettings()) {
        owed_ = 0.0f;
        return;
    }
    owed_ += rate * dt;
    const float whole = std::floor(owed_);
    owed_ -= whole;
    const int due = static_cast<int>(std::min(whole, static_cast<float>(room())));
    // Spread this frame's particles along the way the object came, each aged
    // by the part of the frame since it left, so a fast emitter leaves an
    // even line rather than clumps a frame apart.
    const float aim = due > 0 ? gameObject().transform().rotation() + direction : 0.0f;
    for (int i = 0; i < due; ++i) {
        const float f = (static_cast<float>(i) + 1.0f) / static_cast<float>(due);
        emit(from + (here - from) * f, (1.0f - f) * dt, aim);
    }
}

bool ParticleEmitter::drawable() const {
    return enabled && !particles_.empty() && gameObject().activeInHierarchy();
}

void ParticleEmitter::draw(WorldView& view) {
    DrawBatch& batch = view.batch();
    // One of the two is set: the image when the batch composites, else the texture.
    const Image* image = batch.composites() ? view.image(picture) : nullptr;
    SDL_Texture* texture = batch.composites() ? nullptr : view.texture(picture);
    if (image == nullptr && texture == nullptr) return;
    const float scale = view.pixelsPerUnit();
    static constexpr std::array<SDL_FPoint, 4> kWholePicture{
        SDL_FPoint{0.0f, 0.0f}, SDL_FPoint{1.0f, 0.0f}, SDL_FPoint{1.0f, 1.0f},
        SDL_FPoint{0.0f, 1.0f}};
    for (const Particle& p : particles_) {
        const float t = p.lifetime > 0.0f ? p.age / p.lifetime : 1.0f;
        const float half = 0.5f * scale * (startSize + (endSize - startSize) * t);
        if (half <= 0.0f) continue;
        const SDL_FPoint c = view.toScreen(p.position);
        const SDL_Color tint = toSdlColor(colorOverLife.evaluate(t));
        if (image != nullptr) {
            batch.composite(
                *image, {{c.x - half, c.y - half}, {2.0f * half, 0.0f}, {0.0f, 2.0f * half}}, tint);
            continue;
        }
        batch.addQuad(texture,
                      {SDL_FPoint{c.x - half, c.y - half}, SDL_FPoint{c.x + half, c.y - half},
                       SDL_FPoint{c.x + half, c.y + half}, SDL_FPoint{c.x - half, c.y + half}},
                      kWholePicture, tint);
    }
}

void ParticleEmitter::describe(Description& out) const {
    out.field("emitting", emitting);
    out.field("rate", rate);
}

void ParticleEmitter::onAttach() {
    DrawableRegistry::add(scene(), *this);
}

void ParticleEmitter::onDetach() {
    DrawableRegistry::remove(scene(), *this);
}

}  // namespace platform
