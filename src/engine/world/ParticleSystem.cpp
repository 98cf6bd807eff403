/*
 * Runs a particle effect on the CPU: Play starts a round, Update advances it through Simulate
 * while anything is emitting or alive, and Draw turns the live particles into quads. Bursts and
 * the steady rate both go through Emit, which enforces the particle limit. Positions are kept in
 * the object's own frame, so particles already out move along with the object.
 */
#include "engine/world/ParticleSystem.h"
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include "engine/asset/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Properties.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace tov {
namespace {

Color Mix(const Color& a, const Color& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void ParticleSystem::SetSprite(std::string_view name) { pic = &Resources::GetSprite(name); }

// The system takes itself out of the list, so Play, Stop and Clear do not act on it twice. They
// pass false to the others so that the call is not handed on again.
std::vector<ParticleSystem*> ParticleSystem::Children()
{
    std::vector<ParticleSystem*> all;
    gameObject().GetComponentsInChildren(all);
    std::erase(all, this);
    return all;
}

void ParticleSystem::Play(bool withChildren)
{
    // Only the round is reset; particles still alive from an earlier one stay and count towards
    // the limit.
    emitting = true;
    roundTime = 0;
    owed = 0;
    Emit(burst);
    if (withChildren)
        for (ParticleSystem* c : Children())
            c->Play(false);
}

void ParticleSystem::Stop(bool withChildren)
{
    emitting = false;
    if (withChildren)
        for (ParticleSystem* c : Children())
            c->Stop(false);
}

void ParticleSystem::Clear(bool withChildren)
{
    emitting = false;
    particles.clear();
    if (withChildren)
        for (ParticleSystem* c : Children())
            c->Clear(false);
}

void ParticleSystem::Emit(int count)
{
    std::uniform_real_distribution<float> unit(0, 1);
    // With a limit of 200 and 195 alive, a burst of 10 gives 5, and the rest are dropped, not
    // owed. A negative result simply skips the loop.
    count = std::min(count, maxParticles - int(particles.size()));
    for (int i = 0; i < count; ++i) {
        // The random factor runs from -1 to 1, so an angle of 90 with a spread of 30 gives
        // directions from 60 to 120 degrees.
        const float turn = glm::radians(angle + spread * (2 * unit(random) - 1));
        const float s = speed.x + (speed.y - speed.x) * unit(random);
        particles.push_back({{0, 0}, {std::cos(turn) * s, std::sin(turn) * s}, 0});
    }
}

void ParticleSystem::Simulate(float dt)
{
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removing the dead before emitting frees their places under the limit. New particles are
    // added after the movement above, so they first move in the next step.
    std::erase_if(particles, [this](const Particle& p) { return p.age >= lifetime; });
    if (!emitting)
        return;
    // A round of no length would never end; it lasts a moment instead.
    const float round = std::max(duration, kMinimumSeconds);
    roundTime += dt;
    // Emission stops at the end of the round, so a round never emits more than its share.
    const float emitted = std::min(dt, std::max(0.f, dt - (roundTime - round)));
    // Whole particles are emitted and the fraction is carried over: a rate of 10 over 0.25 seconds
    // owes 2.5, emits 2 and keeps 0.5. Without the carry, low rates at short steps would never
    // emit.
    owed += rate * emitted;
    const int due = int(owed);
    owed -= float(due);
    Emit(due);
    if (roundTime < round)
        return;
    if (!loop) {
        emitting = false;
        return;
    }
    // Keeps the overshoot, so a 1 second round that reached 1.05 starts the next at 0.05.
    roundTime = std::fmod(roundTime, round);
    Emit(burst);
}

void ParticleSystem::Update()
{
    if (IsPlaying())
        Simulate(Time::deltaTime());
}

void ParticleSystem::Awake()
{
    // Children are left out, since each system follows its own playOnAwake.
    if (playOnAwake)
        Play(false);
}

void ParticleSystem::Draw(DrawList& list) const
{
    if (pic == nullptr || particles.empty())
        return;
    const glm::mat4 frame = transform().localToWorld();
    for (const Particle& p : particles) {
        const float t = std::clamp(p.age / std::max(lifetime, kMinimumSeconds), 0.f, 1.f);
        const float size = startSize + (endSize - startSize) * t;
        const glm::mat4 m = glm::translate(frame, glm::vec3(p.position, 0));
        list.Quad(*pic, m, {-size * 0.5f, -size * 0.5f, size, size}, Mix(startColor, endColor, t));
    }
}

void ParticleSystem::Configure(const Properties& props)
{
    Renderer::Configure(props);
    std::string text;
    if (props.Read("sprite", text))
        SetSprite(text);
    props.Read("duration", duration);
    props.Read("loop", loop);
    props.Read("playOnAwake", playOnAwake);
    props.Read("burst", burst);
    props.Read("rate", rate);
    props.Read("maxParticles", maxParticles);
    props.Read("lifetime", lifetime);
    props.Read("speed", speed);
    props.Read("angle", angle);
    props.Read("spread", spread);
    props.Read("gravity", gravity);
    props.Read("startSize", startSize);
    props.Read("endSize", endSize);
    props.Read("startColor", startColor);
    props.Read("endColor", endColor);
    if (!(duration > 0) || !(lifetime > 0))
        props.Fail("duration", "duration and lifetime must be above zero");
}

}  // namespace tov
