#pragma once

// How characters act on what they step on or bump into.

namespace Korvane::Runvale {

class ISmashable {
public:
    /// The obstacle reacts after `delay` seconds, when the bump reaches it.
    virtual void Smash(float delay) = 0;

protected:
    ~ISmashable() = default;
};

class ISwitchable {
public:
    virtual void SwitchOn() = 0;

protected:
    ~ISwitchable() = default;
};

/// Ground that sends a character on.
class IDriveableTile {
public:
    virtual int GetHorizontal() const = 0;
    virtual int GetVertical() const = 0;
    /// In seconds for one tile.
    virtual float GetMoveSpeed() const = 0;

protected:
    ~IDriveableTile() = default;
};

}  // namespace Korvane::Runvale
