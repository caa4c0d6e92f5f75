#pragma once

/// Uids for the live items made since the record was read. They are negative, and the saved record's are not.
namespace UniqueIdCreator {

/// -1, -2 and so on, past those in use. A freed id is not handed out again before the next reset.
int GetNextNegativeId();

void RegisterExistingId(int id);
void UnregisterId(int id);
void Reset();

} // namespace UniqueIdCreator
