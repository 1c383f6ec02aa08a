#pragma once

#include <cmath>

// Arithmétique des valeurs du système : partie entière par défaut (Int) et par troncature
// (Fix), reste du signe du dividende (Mod), arrondi au pair le plus proche (CInt).
namespace arith
{

// Plus grand entier inférieur ou égal : Int(-2.5) = -3.
inline double Int(double x)
{
    return std::floor(x);
}

// Partie entière vers zéro : Fix(-2.5) = -2.
inline double Fix(double x)
{
    return std::trunc(x);
}

// Arrondi au pair le plus proche : CInt(2.5) = 2, CInt(3.5) = 4.
inline long CInt(double x)
{
    const double r = std::round(x);
    if (std::fabs(x - std::trunc(x)) == 0.5)
        return static_cast<long>(2.0 * std::round(x / 2.0));
    return static_cast<long>(r);
}

// Reste de la division entière, du signe du dividende : Mod(-7, 3) = -1.
inline long Mod(long a, long b)
{
    return a % b;
}

// Mod sur des nombres réels : les deux opérandes sont d'abord arrondis au pair.
inline long Mod(double a, double b)
{
    return CInt(a) % CInt(b);
}

// Reste toujours positif, pour ramener un rang dans un cycle : Modulo(-1, 12) = 11.
inline long ModuloPositif(long a, long b)
{
    const long r = a % b;
    return r < 0 ? r + b : r;
}

} // namespace arith
