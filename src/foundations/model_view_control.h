#pragma once

#include <memory>

#include "foundations/pools/pooled_object.h"

namespace vantor {

/// The numbers of a thing in the game. It can own listeners and tweens.
class BaseModel : public Object {
 public:
  /// Called by the control that takes it.
  virtual void Setup() {}
  /// Called when that control is killed.
  virtual void Kill() {}
};

/// What a shared pointer holds; reaching for a part that has not been made is a logged fault.
template <class Part>
Part& Present(const std::shared_ptr<Part>& part) {
  if (!part) FailOnEmptyRef(typeid(part));
  return *part;
}

/// The logic of a thing in the game, over its model. It can own listeners and tweens.
template <class TModel>
class BaseControl : public Object {
 public:
  TModel& Model() const { return Present(model); }

  virtual void Setup(std::shared_ptr<TModel> taken) {
    model = std::move(taken);
    Model().Setup();
  }
  virtual void Kill() {
    Model().Kill();
    model.reset();
  }

 private:
  std::shared_ptr<TModel> model;
};

/// Makes fresh models.
struct FactorySytem {
  template <class TModel>
  static std::shared_ptr<TModel> Get() {
    return std::make_shared<TModel>();
  }
};

/// Holds a model and the control over it. Both may be only declared where the holder is.
template <class TModel, class TControl = BaseControl<TModel>>
class ModelHolder {
 public:
  TModel& Model() const { return Present(model); }
  TControl& Control() const { return Present(control); }
  bool HasModel() const { return model != nullptr; }
  bool HasControl() const { return control != nullptr; }

  /// A whole first set-up: a fresh model and its control, each unless it is there already.
  void SetModelAndControl() {
    if (!model) SetModel(FactorySytem::Get<TModel>());
    SetControl();
  }
  /// A control that exists keeps the model that it was made with.
  void SetModel(std::shared_ptr<TModel> fresh) { model = std::move(fresh); }
  /// Makes the control, unless there is one, and sets it up over the model.
  void SetControl() {
    if (control) return;
    control = std::make_shared<TControl>();
    control->Setup(model);
  }
  /// Kills and drops the control. The model stays.
  void Kill() {
    if (!control) return;
    control->Kill();
    control.reset();
  }

 private:
  std::shared_ptr<TModel> model;
  std::shared_ptr<TControl> control;
};

/// A thing in the scene with a model and a control, which it keeps from one pooled life to the
/// next. A screen or a manager gets the same by also deriving from `ModelHolder`.
template <class TModel, class TControl = BaseControl<TModel>>
class BaseView : public PooledObject, public ModelHolder<TModel, TControl> {};

}  // namespace vantor
