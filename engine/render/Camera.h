#pragma once
#include "engine/core/Component.h"
#include "engine/render/CameraView.h"

namespace eng {

// The orthographic world camera. Its position is its object's position; `size`
// is half the screen height in world units (5 at rest). Screen points are
// reference pixels, origin top-left.
class Camera : public Component {
  ENG_COMPONENT(Camera)
 public:
  // The camera tagged "MainCamera", else the first enabled camera; null when none.
  static Camera* main();

  float size() const { return size_; }
  void SetSize(float s) { size_ = s; }
  Color backgroundColor() const { return background_; }
  void SetBackgroundColor(Color c) { background_ = c; }

  CameraView view() const;
  Vec2 ScreenToWorld(Vec2 screen) const { return view().ScreenToWorld(screen); }
  Vec2 WorldToScreen(Vec2 world) const { return view().WorldToScreen(world); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  static void Reflect(TypeBuilder<Camera>& t);
  Vec2 ScreenToWorldOp(Vec2 s) { return ScreenToWorld(s); }
  Vec2 WorldToScreenOp(Vec2 w) { return WorldToScreen(w); }
  float size_ = 5;
  Color background_{0.19f, 0.30f, 0.47f, 1};
};

}  // namespace eng
