#pragma once
// A shared library opened on first use with dlopen, so that a program starts
// without it and its dependencies.
#include <initializer_list>

namespace ulvo {

// The first of names that opens (resolved now, kept loaded until the program
// ends: threads it starts must not lose their code); nullptr when none does.
void* OpenSharedLibrary(std::initializer_list<const char*> names);
// The address of symbol in library; nullptr when it has none.
void* FindSymbol(void* library, const char* symbol);

}  // namespace ulvo
