#pragma once
#include "platform/base/Classes.h"
#include "platform/vcl/graphics/Picture.h"

// A component that holds a picture.
class TImage : public TComponent {
public:
    explicit TImage(TComponent* owner) : TComponent(owner) {}

    TPicture* Picture() { return &picture_; }

private:
    TPicture picture_;
};
