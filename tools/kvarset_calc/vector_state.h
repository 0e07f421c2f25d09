#pragma once

/// Clears the upper halves of the processor's vector registers that Qt's text conversions may leave
/// in use, so that the SSE code of the calculations that follow runs at full speed.
void LeaveVectorStateClean();
