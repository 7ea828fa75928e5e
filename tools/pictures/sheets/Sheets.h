/*
 * Declares the writers of the tool's picture sets. They share one signature, so a caller can hand
 * the same Output to each in turn, and they return nothing, so what they make is reached only
 * through that Output.
 */
#pragma once

#include "kit/Output.h"

/// One function for each set of files that the tool writes.
namespace kw::art {

void writeGame(const Output& output);
void writeGameOver(const Output& output);
void writeGeneral(const Output& output);
void writeHome(const Output& output);
void writeLaunch(const Output& output);
void writeLevelSelection(const Output& output);
void writeLibrary(const Output& output);
void writeOffers(const Output& output);
void writePackSelection(const Output& output);
void writeSettings(const Output& output);
void writeShop(const Output& output);
void writeStock(const Output& output);
void writeTiles(const Output& output);
void writeTutorial(const Output& output);
void writeTutorialSkeleton(const Output& output);

}  // namespace kw::art
