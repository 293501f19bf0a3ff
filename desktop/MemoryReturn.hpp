#pragma once

namespace desktop {

/// Makes the allocator give back at once the memory that the computer players' searches free.
///
/// By default it raises its thresholds each time a large block is freed, and then keeps up to twice that block's size
/// in every thread's arena. The searches grow their trees in a new arena each, so the game held on to the largest trees
/// that it had ever grown, and held more the longer it ran. Fixed thresholds end that, at no cost to the searches.
void returnFreedMemory();

} // namespace desktop
