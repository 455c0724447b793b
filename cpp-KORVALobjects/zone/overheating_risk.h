#pragma once

// Risk text of a zone from its room cooling demands of the normal and the
// overheating case and its service strategy.
const char *OverheatingRisk(double normalDemand, double overheatingDemand, int serviceStrategy);
