#pragma once

#include <optional>
#include <string>

namespace vantor {

/// Has the allocator hand freed memory back to the system soon, rather than keep it for what may
/// come. Pictures pass through the workers in blocks of megabytes, and left to itself the allocator
/// lets each thread's heap keep room for twice the largest block it has seen, so that what the game
/// holds from the system swings by tens of megabytes with the order in which pictures were made.
/// False where the allocator takes no such advice.
bool HandBackFreedMemory();

/// A frame reads the game's objects from all over its heap: thousands of nodes, labels, effects and
/// tweens scattered over tens of megabytes. In pages of 4 KB their addresses outgrow what the
/// processor keeps at hand, and a packed battle spends much of its frame looking them up; in pages
/// of 2 MB a few dozen cover the heap. The C library grows its heap in such pages only when told
/// so by the environment as the program starts, so a program not started that way starts itself
/// again, once, in the same process, with the same arguments. Call it first thing in `main`, while
/// the program has one thread. Where it cannot start again, or there is nothing to gain (under a
/// sanitizer's allocator, or a tool that runs the program in its own), it returns and the program
/// goes on as it is.
void StartInLargePages(char** argv);
/// What the library's settings become with large pages asked for, from those the program was
/// started with (none, if not set); none when they ask for them already, or say otherwise.
std::optional<std::string> WithLargePages(const char* settings);

}  // namespace vantor
