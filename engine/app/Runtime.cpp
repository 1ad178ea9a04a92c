#include "engine/app/Runtime.h"

#include <optional>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioAutomation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/automation/CoreCommands.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/PlatformAutomation.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiSystem.h"

namespace eng {

void InstallRuntime(Engine& engine) {
  engine.EnsureSubsystem<PhysicsWorld>();
  engine.EnsureSubsystem<AnimationSystem>();
  engine.EnsureSubsystem<AudioSystem>();
  auto& ui = engine.EnsureSubsystem<UiSystem>();
  engine.EnsureSubsystem<RenderSystem>();
  // A touch that no UI element takes goes to the world object under it; the
  // most recently made collider is the one drawn on top.
  ui.SetWorldPicker([](Vec2 world) -> GameObject* {
    auto hits = Physics2D::OverlapPointAll(world);
    return hits.empty() ? nullptr : hits.back()->gameObject();
  });
  uiauto::SetColliderCentreFinder([](GameObject* o) -> std::optional<Vec2> {
    auto* c = o->GetComponent<Collider2D>();
    if (!c) return std::nullopt;
    return o->transform().TransformPoint(c->offset());
  });
  RegisterCoreCommands();
  RegisterPlatformCommands();
  RegisterAudioCommands();
  RegisterUiCommands();
  SceneLoader::Install(engine);
}

}  // namespace eng
