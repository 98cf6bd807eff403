#pragma once
#include <random>
#include <string_view>
#include <vector>
#include <glm/vec2.hpp>
#include "engine/render/Renderer.h"
#include "platform/Geometry.h"

namespace tov {

struct Sprite;

/// A small effect of many short-lived pictures (sparkles, coin bursts, steam): emitted in a burst
/// and at a rate, moving with a speed and gravity, changing size and colour over their lives, in the
/// object's own frame. It works only while it plays, so an idle effect costs nothing.
class ParticleSystem : public Renderer {
public:
    float duration = 1;    ///< seconds of one round of emission
    bool loop = false;     ///< start another round when one ends
    bool playOnAwake = false;
    int burst = 0;         ///< particles at the start of each round
    float rate = 0;        ///< particles a second during a round
    int maxParticles = 200;
    float lifetime = 1;
    glm::vec2 speed{1, 1};     ///< world units a second, between the two at random
    float angle = 90;          ///< the direction of emission, degrees counter-clockwise from +x
    float spread = 0;          ///< degrees to either side of it, at random
    float gravity = 0;         ///< world units a second squared, downwards
    float startSize = 0.2f;    ///< world units across
    float endSize = 0.2f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    void SetSprite(const Sprite* s) { pic = s; }
    void SetSprite(std::string_view name);

    /// Starts a round from its beginning (its burst comes at once), and the effects below it too.
    void Play(bool withChildren = true);
    /// Ends emission; the particles out there live out their lives.
    void Stop(bool withChildren = true);
    /// Ends emission and takes away the particles out there at once.
    void Clear(bool withChildren = true);
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int ParticleCount() const { return int(particles.size()); }

    void Draw(DrawList& list) const override;
    void Configure(const Properties& props) override;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Particle {
        glm::vec2 position;
        glm::vec2 velocity;
        float age;
    };
    void Emit(int count);
    void Simulate(float seconds);
    std::vector<ParticleSystem*> Children();

    const Sprite* pic = nullptr;
    std::vector<Particle> particles;
    bool emitting = false;
    float roundTime = 0;
    float owed = 0;  // fractions of a particle the rate has built up
    std::minstd_rand random{1};
    static constexpr float kMinimumSeconds = 0.001f;
};

}  // namespace tov
