#pragma once

#include <QString>

namespace torvi::process {

/// A companion library, loaded for the life of this object. "X.dll" (or "X") is libX.so in the host's folder,
/// and is looked for nowhere else. Once the object is gone, the session sees what the companion committed.
class Companion {
public:
    explicit Companion(const QString& name);
    ~Companion();
    Q_DISABLE_COPY_MOVE(Companion)

    bool isLoaded() const { return library_ != nullptr; }

    /// Null when the library or the function is missing.
    template <typename Signature>
    Signature* function(const char* name) const
    {
        return reinterpret_cast<Signature*>(address(name));
    }

private:
    void* address(const char* name) const;

    void* library_ = nullptr;
};

} // namespace torvi::process
