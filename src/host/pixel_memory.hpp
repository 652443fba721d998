#pragma once

namespace host {

/// Gives every block of 128 KiB or more, such as a picture's pixels, a mapping of its own, which goes back to the
/// system as soon as the block is freed. Otherwise freed pixels stay with the allocator, in gaps among blocks still in
/// use, and the peak grows from game to game. It covers the graphics driver's blocks too. Called once, at the start.
void map_large_blocks_alone();

}  // namespace host
