/*
 * Loads the ARBRES rows once into a TableArbres and precomputes, for each row, the cleaned texts,
 * numbers and joined labels that the pillars read. It then builds rank indexes, so lookups by
 * cycle number and by first-month trunk need not scan the table. Lookups return a pointer into
 * table.lignes, or the shared reference-data error when no row matches. Modular helpers give a
 * year's cycle number and a number's trunk and branch. The palace helpers match a row's animal
 * against the calendar's palaces, keeping a per-couple cache in the calendar.
 */
#include "calendar/TableArbres.h"

#include "calendar/Elements.h"
#include "calendar/MoisLunaire.h"
#include "calendar/PilierAnnee.h"
#include "shared/Arithmetique.h"
#include "shared/Texte.h"

#include <QStringBuilder>
#include <cmath>

namespace calendrier
{

namespace
{

Erreur ErreurArbres(const QString& detail)
{
    return faitErreur(QStringLiteral("La table des soixante couples (ARBRES) de la base de référence est "
                                     "incomplète : le calcul est abandonné."),
                      detail);
}

// A trunk's number is its position here plus one, so GIAP is 1 and QUY is 10; NumeroTronc,
// TroncNumero and the first-month index all rely on this order.
const QString kTroncs[10] = {QStringLiteral("GIAP"), QStringLiteral("AT"),  QStringLiteral("BINH"),
                             QStringLiteral("DINH"), QStringLiteral("MAU"), QStringLiteral("KY"),
                             QStringLiteral("CANH"), QStringLiteral("TAN"), QStringLiteral("NHAM"),
                             QStringLiteral("QUY")};

// Caractère replié pour une comparaison sans égard à la casse ; les noms de la table sont presque
// tous en ASCII, replié ici sans appel à la table Unicode.
char16_t Replie(QChar c)
{
    // ASCII capitals are lowered by adding 32, so A (65) becomes a (97); only characters from 128
    // up use Qt case folding.
    const char16_t u = c.unicode();
    if (u < 128)
        return u >= u'A' && u <= u'Z' ? static_cast<char16_t>(u + 32) : u;
    return c.toCaseFolded().unicode();
}

// Égalité de deux noms de la table, sans égard à la casse ni aux espaces qui les entourent,
// caractère par caractère : les noms sont courts et la comparaison générale des textes coûte
// ici plus que tout le reste d'un pilier.
bool MemeNom(QStringView a, QStringView b)
{
    // Trims only the space character U+0020, not tabs or other blanks, by narrowing the view
    // without copying.
    const auto sansEspaces = [](QStringView t)
    {
        while (t.startsWith(u' '))
            t = t.mid(1);
        while (t.endsWith(u' '))
            t.chop(1);
        return t;
    };
    a = sansEspaces(a);
    b = sansEspaces(b);
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && Replie(a[i]) != Replie(b[i]))
            return false;
    return true;
}

// Ce que les piliers tirent d'une ligne lue.
void TireDeLaLigne(FicheArbre& f)
{
    FicheArbre::Tire& t = f.tire;
    t.ArbreChinois = texte::NettoieTexte(f.ArbreChinois);
    t.Tronc = texte::NettoieTexte(f.Tronc);
    t.nomTronc = texte::NettoieTexte(f.nomTronc);
    t.Arbre = texte::NettoieTexte(f.Arbre);
    t.Qualite = texte::NettoieTexte(f.Qualite);
    t.Element = texte::NettoieTexte(f.Element);
    t.NomArbre = texte::NettoieTexte(f.NomArbre);

    // The trunk number and trunk element come from the raw Tronc field, not from its cleaned copy.
    t.numTronc = NumeroTronc(f.Tronc);
    t.numElement = NumeroElement(t.Element);
    t.elementTronc = ElementTronc(f.Tronc);
    // Quality is compared in capitals, so Yang and YANG both set yang; any other text leaves both
    // flags false.
    const QString polarite = t.Qualite.toUpper();
    t.yang = polarite == QStringLiteral("YANG");
    t.yin = polarite == QStringLiteral("YIN");
    // PalaisDeLAnimal returns 0 at once for a row whose flag is false.
    t.animalEnCapitales = t.Arbre == t.Arbre.toUpper();

    t.texteArbre = f.nomTronc % QLatin1Char(' ') % f.Arbre;
    t.texteQualite = f.Qualite % QStringLiteral(" - ") % f.Element;
    t.anneeChinoise = t.Arbre % QLatin1Char(' ') % t.nomTronc;
    t.texteAnneeChinoise = TexteAnneeChinoise(f);
    t.suiteTexteMois = SuiteTexteMoisChinois(f);
    // For example, Numsigne 7 gives the image key S7.
    t.cleImage = QStringLiteral("S") % QString::number(f.Numsigne);
    t.numero = QString::number(f.num);
}

// Les index des recherches par numéro et du premier mois de chaque tronc : la première ligne
// qui convient, comme le ferait un parcours de la table.
void IndexeLaTable(TableArbres& table)
{
    // Walking from the last row to the first lets earlier rows overwrite later ones, so each slot
    // ends on the first matching row, as a forward scan would find it. Rows whose num lies outside
    // 1 to 60 get no slot.
    for (int rang = static_cast<int>(table.lignes.size()) - 1; rang >= 0; --rang)
    {
        const FicheArbre& f = table.lignes[rang];
        if (f.num >= 1 && f.num <= 60)
            table.rangDuNumero[static_cast<std::size_t>(f.num)] = rang;
        for (int tronc = 1; tronc <= 10; ++tronc)
            if (MemeNom(f.ArbreChinois, u"DAN") && MemeNom(f.Tronc, kTroncs[tronc - 1]))
                table.rangPremierMois[static_cast<std::size_t>(tronc)] = rang;
    }
}

} // namespace

Resultat<TableArbres> ChargeArbres(plateforme::Recordset& Arbre)
{
    // All ten fields are checked before any row is read, so a missing field fails the load before
    // any row is read.
    const char* const champs[] = {"num",     "ArbreChinois", "Tronc",    "nomTronc", "Arbre",
                                  "Qualite", "Element",      "NomArbre", "Numsigne", "caracsigne"};
    for (const char* champ : champs)
        if (!Arbre.aChamp(QString::fromLatin1(champ)))
            return ErreurArbres(
                QStringLiteral("champ %1 absent de la table ARBRES").arg(QString::fromLatin1(champ)));

    TableArbres table;
    table.lignes.reserve(Arbre.RecordCount());
    for (Arbre.MoveFirst(); !Arbre.estEOF(); Arbre.MoveNext())
    {
        FicheArbre f;
        f.num = Arbre["num"].toInt();
        f.ArbreChinois = Arbre["ArbreChinois"].toString();
        f.Tronc = Arbre["Tronc"].toString();
        f.nomTronc = Arbre["nomTronc"].toString();
        f.Arbre = Arbre["Arbre"].toString();
        f.Qualite = Arbre["Qualite"].toString();
        f.Element = Arbre["Element"].toString();
        f.NomArbre = Arbre["NomArbre"].toString();
        f.Numsigne = Arbre["Numsigne"].toInt();
        f.caracsigne = Arbre["caracsigne"].toString();
        TireDeLaLigne(f);
        table.lignes.push_back(f);
    }
    // Rewinds the recordset so the caller finds it at its first record.
    Arbre.MoveFirst();
    // Indexing waits until every row is stored, because the indexes hold positions in
    // table.lignes.
    IndexeLaTable(table);
    return table;
}

Resultat<const FicheArbre*> ArbreParNumero(const TableArbres& table, int n)
{
    // Numbers 1 to 60 go through the index; any other number falls back to a scan, which can still
    // match a row stored with that num.
    if (n >= 1 && n <= 60)
    {
        const int rang = table.rangDuNumero[static_cast<std::size_t>(n)];
        if (rang >= 0)
            return &table.lignes[rang];
        return ErreurArbres(QStringLiteral("aucune ligne num = %1").arg(n));
    }
    for (const FicheArbre& f : table.lignes)
        if (f.num == n)
            return &f;
    return ErreurArbres(QStringLiteral("aucune ligne num = %1").arg(n));
}

Resultat<const FicheArbre*> ArbrePremierMois(const TableArbres& table, const QString& tronc)
{
    for (const FicheArbre& f : table.lignes)
        if (MemeNom(f.ArbreChinois, u"DAN") && MemeNom(f.Tronc, tronc))
            return &f;
    return ErreurArbres(QStringLiteral("aucune ligne ArbreChinois = \"DAN\" et Tronc = \"%1\"").arg(tronc));
}

Resultat<const FicheArbre*> ArbrePremierMoisDuTronc(const TableArbres& table, int tronc)
{
    // A trunk outside 1 to 10, or one with no indexed row, falls back to the scan; out of range,
    // TroncNumero gives an empty trunk text.
    const int rang = tronc >= 1 && tronc <= 10 ? table.rangPremierMois[static_cast<std::size_t>(tronc)] : -1;
    if (rang >= 0)
        return &table.lignes[rang];
    return ArbrePremierMois(table, TroncNumero(tronc));
}

int NumeroCycleAnnee(int annee)
{
    // Adding 2636 puts 1984 at the cycle start: (1984 + 2636) mod 60 = 0, giving 1; 2024 gives
    // 4660 mod 60 = 40, so 41.
    return static_cast<int>(arith::ModuloPositif(annee + 2636, 60)) + 1;
}

int NumeroTronc(const QString& tronc)
{
    // Les troncs de la table sont écrits tels quels : la mise en capitales n'est faite que pour
    // un autre texte.
    for (int i = 0; i < 10; ++i)
        if (kTroncs[i] == tronc)
            return i + 1;
    const QString capitales = tronc.toUpper();
    for (int i = 0; i < 10; ++i)
        if (kTroncs[i] == capitales)
            return i + 1;
    return 0;
}

QString TroncNumero(int numero)
{
    return numero >= 1 && numero <= 10 ? kTroncs[numero - 1] : QString();
}

int NumeroTroncCycle(int n)
{
    // For n = 41, the trunk is 40 % 10 + 1 = 1 (GIAP) and the branch 40 % 12 + 1 = 5; n below 1
    // gives values outside these ranges.
    return (n - 1) % 10 + 1;
}

int NumeroBrancheCycle(int n)
{
    return (n - 1) % 12 + 1;
}

QString TexteArbre(const FicheArbre& ligne)
{
    return ligne.tire.texteArbre;
}

QString TexteQualite(const FicheArbre& ligne)
{
    return ligne.tire.texteQualite;
}

namespace
{

// Premier palais dont l'animal, sans blancs, égale sans égard à la casse l'animal sans blancs
// donné, pourvu que celui-ci soit en capitales : un animal mis en capitales ne peut égaler qu'un
// texte en capitales.
int PalaisDeLAnimalNettoye(const TabPalaisType& palais, const QString& animal, bool enCapitales)
{
    if (!enCapitales)
        return 0;
    // Palaces are tried from 1 upward, so when two carry the same animal the lower number wins.
    for (int k = 1; k <= TabPalaisType::taille; ++k)
        if (MemeNom(palais(k).Animal, animal))
            return k;
    return 0;
}

} // namespace

int PalaisDeLAnimal(const TabPalaisType& palais, const QString& arbre)
{
    const QString animal = texte::NettoieTexte(arbre);
    return PalaisDeLAnimalNettoye(palais, animal, animal == animal.toUpper());
}

int PalaisDeLAnimal(const TabPalaisType& palais, const FicheArbre& ligne)
{
    return PalaisDeLAnimalNettoye(palais, ligne.tire.Arbre, ligne.tire.animalEnCapitales);
}

void RecopieTexte(QString& cible, const QString& source)
{
    // The assignment is skipped only when both already share the same data; equal text in a
    // separate buffer is still assigned.
    if (!cible.isSharedWith(source))
        cible = source;
}

int PalaisDuCouple(Calendrier cal, const FicheArbre& ligne)
{
    const TabPalaisType& palais = cal.palais;
    const int n = ligne.num;
    if (n < 1 || n > 60)
        return PalaisDeLAnimal(palais, ligne);
    PalaisDesCouples& cache = cal.cache.palaisDesCouples;
    // If any palace animal no longer shares its data with the copy kept in the cache, the whole
    // cache is cleared and the current animals are stored, so every couple's palace is recomputed
    // on its next lookup. The test is on shared data, not content, so an equal animal in a new
    // buffer also clears the cache.
    for (int k = 1; k <= TabPalaisType::taille; ++k)
        if (!cache.animauxDesPalais[k - 1].isSharedWith(palais(k).Animal))
        {
            cache = PalaisDesCouples{};
            for (int j = 1; j <= TabPalaisType::taille; ++j)
                cache.animauxDesPalais[j - 1] = palais(j).Animal;
            break;
        }
    const std::size_t i = static_cast<std::size_t>(n);
    // A couple's cached palace is reused only while its recorded animal still shares data with the
    // row's cleaned animal.
    if (!cache.animalDuCouple[i].isSharedWith(ligne.tire.Arbre))
    {
        cache.palais[i] = PalaisDeLAnimal(palais, ligne);
        cache.animalDuCouple[i] = ligne.tire.Arbre;
    }
    return cache.palais[i];
}

void AppliquePalaisDuCouple(Calendrier cal, TextesPilier& textes, const FicheArbre& ligne)
{
    const int k = PalaisDuCouple(cal, ligne);
    // With no matching palace, Branche and NuanceBranche keep whatever the pillar held before.
    if (k == 0)
        return;
    RecopieTexte(textes.Branche, ligne.ArbreChinois);
    textes.NuanceBranche = texte::SansBlancs(cal.palais(k).NuanceElement);
}

void RempliTextesPilier(Calendrier cal, TextesPilier& textes, const FicheArbre& ligne)
{
    RecopieTexte(textes.TexteArbre, ligne.tire.texteArbre);
    RecopieTexte(textes.Arbre, ligne.Arbre);
    RecopieTexte(textes.TexteQualite, ligne.tire.texteQualite);
    RecopieTexte(textes.Element, ligne.Element);
    RecopieTexte(textes.NomArbre, ligne.NomArbre);
    RecopieTexte(textes.Tronc, ligne.Tronc);
    RecopieTexte(textes.NomTronc, ligne.nomTronc);
    RecopieTexte(textes.ElementTronc, ligne.tire.elementTronc);
    AppliquePalaisDuCouple(cal, textes, ligne);
}

} // namespace calendrier
