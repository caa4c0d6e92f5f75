#pragma once

#include "host/core/Asset.h"

/// A .txt file of the content folder, byte for byte.
class TextAsset final : public Asset {
public:
    const std::string& text() const { return text_; }

    void LoadPayload(Bytes payload) override { text_ = std::move(payload); }

private:
    std::string text_;
};
