#pragma once

// All that a header needs in order to declare `static void Describe(TypeBuilder<T>& type);`. The .cpp file
// that defines it includes TypeBuilder.h.

template <class T>
class TypeBuilder;

class TypeInfo;
class TypeRegistry;
class ReadContext;
struct DataNode;
