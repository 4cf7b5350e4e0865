#pragma once

namespace vantor {

/// Has the allocator hand freed memory back to the system soon, rather than keep it for what may
/// come. Pictures pass through the workers in blocks of megabytes, and left to itself the allocator
/// lets each thread's heap keep room for twice the largest block it has seen, so that what the game
/// holds from the system swings by tens of megabytes with the order in which pictures were made.
/// False where the allocator takes no such advice.
bool HandBackFreedMemory();

}  // namespace vantor
