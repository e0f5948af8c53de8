#pragma once

/// The late-update priorities of the engine's solvers.
namespace engine::IKOrder {
enum : int { Grounder = -60, Biped, Aim };
}
