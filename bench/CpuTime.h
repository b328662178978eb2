#pragma once

// Processor time in milliseconds: on a loaded machine wall time also holds the time other
// programs had the processor.
double ThreadCpuMs();   // of the calling thread
double ProcessCpuMs();  // of every thread of this program
double ChildrenCpuMs(); // of the programs it started that ended
