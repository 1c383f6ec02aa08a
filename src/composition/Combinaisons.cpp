/*
 * Evaluates the type-3 combination rules of the reference for one sector and palace, and writes
 * the ones that hold as RTF text. Each rule's combination is split on "-": part 0 is tested
 * against the native year and sex, part 1 against the study year, and each later part against
 * palace codes by an Evaluation object. Evaluation caches each palace's code from
 * CodifieAstresPalais for the whole call. For each part it also keeps a current code, a set of
 * related codes, a brightness filter and a label recalling the conditions met. Retained rule
 * numbers go into etat.AspectsRetenus, which can exclude later rules in the same pass.
 */
#include "composition/Combinaisons.h"

#include "composition/CodesPalais.h"
#include "composition/LecturePalais.h"
#include "drawing/AidesTexte.h"
#include "shared/Arithmetique.h"
#include "shared/Panneaux.h"
#include "shared/ResultatsCalendrier.h"
#include "shared/ResultatsPeriodes.h"
#include "shared/ResultatsTheme.h"
#include "shared/TablesNoms.h"
#include "shared/VueTheme.h"

#include <array>

namespace composition
{

namespace
{

// Deepest bracket level that Crochets evaluates; deeper tokens are skipped while their nesting is
// still counted.
constexpr int kNiveauxMax = 9;

// Valeur du nombre décimal qui commence le texte, 0 s'il n'en commence aucun.
int Valeur(QStringView texte)
{
    // Digits are read only while n is at most 100000, which keeps n * 10 inside int; "12x" gives
    // 12, and a text starting with a non-digit gives 0.
    int n = 0;
    for (QChar c : texte)
    {
        if (c < u'0' || c > u'9' || n > 100000)
            break;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

QString Marque(const VueTheme& ctx, QString texte)
{
    return dessin::MarqueNomsAstresRtf(ctx, texte);
}

// Le palais k pas après p (k négatif : avant), ramené dans 1 à 12.
int PalaisApres(int p, int k)
{
    // Example: p = 1 and k = -1 give 12; p = 11 and k = 3 give 2.
    return static_cast<int>(arith::ModuloPositif(p - 1 + k, 12)) + 1;
}

// Partie natale ou de l'année d'étude : des jetons de sortes (tronc, branche, élément) dont chaque
// sorte présente doit avoir un jeton vrai ; un jeton de sexe faux fait échouer la partie.
struct ConditionsAnnee
{
    int tronc = 0;
    int branche = 0;
    int element = 0; // 0 : la partie n'a pas de jeton d'élément (année d'étude)
    // Read only for the native part, against its F and H tokens.
    bool homme = true;
    // Chooses the stop token (N0 for native, A0 for study) and whether E, F and H tokens count.
    bool natale = true;
};

bool PartieAnneeValide(const QStringList& jetons, const ConditionsAnnee& c)
{
    // Tokens of one kind are OR-ed and the kinds present are AND-ed. With trunk 5 and branch 7,
    // "T3,T5,B2" passes on the trunk but fails on the branch.
    std::array<bool, 3> presente{};
    std::array<bool, 3> vraie{};
    for (const QString& jeton : jetons)
    {
        // Tokens after the stop token are not read.
        if (jeton == (c.natale ? QLatin1String("N0") : QLatin1String("A0")))
            break;
        if (jeton.isEmpty())
            continue;
        const QChar t = jeton[0];
        const int n = Valeur(QStringView(jeton).mid(1));
        if (c.natale && (t == u'F' || t == u'H'))
        {
            if ((t == u'H') != c.homme)
                return false;
            continue;
        }
        int sorte = -1;
        int attendu = 0;
        if (t == u'T')
            sorte = 0, attendu = c.tronc;
        else if (t == u'B')
            sorte = 1, attendu = c.branche;
        else if (t == u'E' && c.natale)
            sorte = 2, attendu = c.element;
        // Unknown letters are ignored here, and so are E, F and H in the study part.
        if (sorte < 0)
            continue;
        presente[static_cast<std::size_t>(sorte)] = true;
        if (n == attendu)
            vraie[static_cast<std::size_t>(sorte)] = true;
    }
    for (std::size_t s = 0; s < 3; ++s)
        if (presente[s] && !vraie[s])
            return false;
    return true;
}

// Évaluation d'une règle : ce qui vaut pour tout l'appel.
class Evaluation
{
public:
    // Codes are built lazily, so one object serves every rule of an EvalueCombinaisons call.
    Evaluation(const VueTheme& ctx, const ReferenceComposition& reference, int NumSecteur, int NumPalais)
        : ctx_(ctx), reference_(reference), NumSecteur_(NumSecteur), NumPalais_(NumPalais),
          CodePalais_(QStringLiteral("P") + QString::number(NumPalais)),
          CodeSecteur_(QStringLiteral("S") + QString::number(NumSecteur))
    {
    }

    // Vrai quand toutes les parties de palais sont remplies ; label reçoit le rappel des conditions.
    bool PartiesPalais(const QStringList& parties, QString& label)
    {
        // The label gathers every palace part of the rule and is handed back only when all of them
        // pass; parts 0 and 1 are the year parts, already checked by PartieAnneeValide.
        label_.clear();
        separateur_.clear();
        for (int i = 2; i < parties.size(); ++i)
            if (!PartiePalais(parties[i].split(u',')))
                return false;
        label = label_;
        return true;
    }

private:
    // Code des astres d'un palais, établi à la première demande de l'appel.
    const QString& Code(int p)
    {
        // p must be 1 to 12; callers pass NumPalais_ or results of PalaisApres and
        // PartenaireHarmonie, which are all in that range.
        const auto i = static_cast<std::size_t>(p - 1);
        if (!codeEtabli_[i])
        {
            codes_[i] = CodifieAstresPalais(ctx_, p);
            codeEtabli_[i] = true;
        }
        return codes_[i];
    }

    // Nom d'une table de 12 noms, « ? » hors des bornes.
    static QString Nom(const Tableau<QString, 12>& noms, int n)
    {
        return n >= 1 && n <= 12 ? noms(n) : QStringLiteral("?");
    }

    void Etiquette(const QString& texte, const QString& suivant)
    {
        // The separator chosen by the previous label goes in front of this one, so the first label
        // of a rule has none.
        label_ += separateur_ + texte;
        separateur_ = suivant;
    }

    QString NomAstre(QStringView numero) const
    {
        return Marque(ctx_, QStringLiteral("%") + numero.toString() + QStringLiteral("%"));
    }

    // Avant un test d'astre, les palais reliés remplacent le palais courant.
    void PrendReliés()
    {
        // relies_ is not cleared here, so every later test in the same part also reads the related
        // palaces.
        if (!relies_.isEmpty())
            courant_ = relies_;
    }

    // Brillance de l'astre dans le code courant, -1 s'il n'y est pas.
    int Brillance(QStringView numero) const
    {
        // Searching for "A", the number and "," matches only that exact star, since the digits
        // follow "A" directly in the code.
        const qsizetype i = courant_.indexOf(QStringLiteral("A") + numero.toString() + QStringLiteral(","));
        if (i < 0)
            return -1;
        // With "B3;A12,", i points at the "A" and i - 2 points at "3".
        return i >= 2 && courant_[i - 2].isDigit() ? courant_[i - 2].digitValue() : 0;
    }

    bool PresentSousFiltre(QStringView numero) const
    {
        const int b = Brillance(numero);
        if (b < 0)
            return false;
        // Filter 0 to 2 needs that exact brightness, filter 3 to 5 needs at least that value, and
        // no filter or a filter of 6 or more accepts any brightness. Filter 4 accepts 5; filter 2
        // rejects 3.
        if (filtre_ < 0 || filtre_ >= 6)
            return true;
        return filtre_ <= 2 ? b == filtre_ : b >= filtre_;
    }

    // Concordance élémentale de l'astre avec l'élément natal : 1 concordant, -1 discordant, 0 sinon.
    int Accord(int astre) const
    {
        // Numbers outside 1 to 114 count as neither concordant nor discordant.
        if (astre < 1 || astre > 114)
            return 0;
        const int e = ctx_.calendrier.NumElementNatal;
        const int elem = reference_.astres(astre).numelem;
        // Elements are numbered 1 to 5 round a cycle: with native element 1, elements 1 and 5
        // concord and element 4 discords.
        if (elem == e || elem == (e + 3) % 5 + 1)
            return 1;
        if (elem == (e + 2) % 5 + 1)
            return -1;
        return 0;
    }

    // Test d'un astre A, I ou X ; écrit son nom (et sa concordance) au rappel.
    bool TesteAstre(const QString& jeton, const QString& avantNom)
    {
        const QStringView numero = QStringView(jeton).mid(1);
        bool vrai = PresentSousFiltre(numero);
        QString texte = avantNom + NomAstre(numero);
        const QChar t = jeton[0];
        if (vrai && t != u'A')
        {
            const int accord = Accord(Valeur(numero));
            vrai = t == u'I' ? accord == 1 : accord == -1;
            if (vrai)
                texte += t == u'I' ? QStringLiteral("=concordance des éléments")
                                   : QStringLiteral("=discordance des éléments");
        }
        // The name is written even when the test fails; the label of a failed part is dropped by
        // PartiesPalais.
        label_ += texte;
        return vrai;
    }

    // Test d'un groupe G, W, N ou Q : part de ses astres présents dans le code courant.
    bool TesteGroupe(const QString& jeton)
    {
        // The group code is the token without its letter; an unknown group fails, with "?" in the
        // label.
        const LigneGroupe* groupe = reference_.trouveGroupe(jeton.mid(1));
        Etiquette(QStringLiteral("Groupe ") + (groupe != nullptr ? groupe->Nom : QStringLiteral("?")),
                  QStringLiteral(", "));
        if (groupe == nullptr)
            return false;
        const QStringList entrees = groupe->listeAstres.split(u',', Qt::SkipEmptyParts);
        int presentes = 0;
        // Entries are matched as "entry," inside the current code, so they must be written as in
        // that code, for example "A12".
        for (const QString& e : entrees)
            if (courant_.contains(e + u','))
                ++presentes;
        // Example: 2 of 4 entries present gives 50, so G passes and W, N and Q fail; an empty
        // group gives 0, so N and Q pass.
        const double part = entrees.isEmpty()
                                ? 0
                                : static_cast<double>(presentes) / static_cast<double>(entrees.size()) * 100;
        bool vrai = false;
        switch (jeton[0].unicode())
        {
        case u'G':
            vrai = part >= 50;
            break;
        case u'W':
            vrai = part == 100;
            break;
        case u'N':
            vrai = part < 50;
            break;
        default:
            // Reached by Q: passes only when none of the entries is present.
            vrai = part == 0;
            break;
        }
        if (vrai)
            label_ += u' ' + QString::number(static_cast<int>(part)) + QStringLiteral("\u00A0%");
        return vrai;
    }

    bool PartiePalais(const QStringList& jetons)
    {
        // Each part starts again from the palace's own code, with no related palaces and no
        // filter.
        courant_ = Code(NumPalais_);
        relies_.clear();
        filtre_ = -1;
        bool groupeP = false, pVrai = false, groupeVS = false, vsVrai = false;
        // P tokens form one group and VS/VM tokens another, and one match within a group suffices.
        // As soon as a token outside the group follows it without a match, the part fails, so
        // these tokens must lead the part.
        auto groupesTenus = [&](const QString& jeton)
        {
            if (!jeton.startsWith(u'P') && groupeP && !pVrai)
                return false;
            if (!jeton.startsWith(QLatin1String("VS")) && jeton != QLatin1String("VM") && groupeVS && !vsVrai)
                return false;
            return true;
        };
        for (int i = 0; i < jetons.size(); ++i)
        {
            const QString& jeton = jetons[i];
            const QChar t = jeton.isEmpty() ? QChar() : jeton[0];
            const int n = Valeur(QStringView(jeton).mid(1));
            if (t == u'P')
            {
                groupeP = true;
                Etiquette(QStringLiteral("Palais ") + Nom(ctx_.noms.NomsAnimaux, n), QStringLiteral(", "));
                pVrai = pVrai || jeton == CodePalais_;
            }
            else if (jeton.startsWith(QLatin1String("VS")))
            {
                groupeVS = true;
                const bool decennie =
                    jeton == QLatin1String("VS1") && NumPalais_ == ctx_.periodes.NumPalaisDecennieCourante;
                const int x = Valeur(QStringView(jeton).mid(2));
                Etiquette(decennie ? QStringLiteral("Décennie")
                                   : QStringLiteral("Secteur ") + Nom(ctx_.noms.NomsPalais, x),
                          QStringLiteral(", "));
                vsVrai = vsVrai || decennie || jeton.mid(1) == CodeSecteur_;
            }
            else if (jeton == QLatin1String("VM"))
            {
                groupeVS = true;
                Etiquette(QStringLiteral("Secteur Maturité"), QStringLiteral(", "));
                // Sector 13 always satisfies VM.
                vsVrai = vsVrai || NumPalais_ == ctx_.theme.NumPalaisMaturite || NumSecteur_ == 13;
            }
            if (!groupesTenus(jeton))
                return false;
            // Other V tokens and empty tokens are skipped.
            if (t == u'P' || t == u'V' || jeton.isEmpty())
                continue;
            // From here each token does one of three things. S, M, L, D, C, T, O and R move or
            // extend the palaces under test, B sets the brightness filter, and the rest test them.
            // From palace 2, L3 moves to palace 11 and D2 to palace 4. T adds the palaces four and
            // eight on, O the opposite palace, and R the partner from PartenaireHarmonie.
            if (t == u'S' && jeton != QLatin1String("SAM"))
            {
                const int x = Valeur(QStringView(jeton).mid(1));
                Etiquette(QStringLiteral("Secteur ") + Nom(ctx_.noms.NomsPalais, x), QStringLiteral(", "));
                if (x < 1 || x > 12)
                    return false;
                // Sector x is the palace x - 1 steps after the Destin palace: Destin 5 and S3 give
                // palace 7. Related codes accumulate, each followed by a comma.
                relies_ += Code(PalaisApres(ctx_.theme.NumPalaisDestin, x - 1)) + u',';
            }
            else if (t == u'M')
            {
                relies_ += Code(PalaisApres(ctx_.theme.NumPalaisMaturite, 0)) + u',';
                Etiquette(QStringLiteral("Secteur Maturité"), QStringLiteral(", "));
            }
            else if (t == u'L')
                courant_ = Code(PalaisApres(NumPalais_, -n));
            else if (t == u'D')
                courant_ = Code(PalaisApres(NumPalais_, n));
            else if (t == u'B')
                filtre_ = jeton.back().isDigit() ? jeton.back().digitValue() : 0;
            else if (t == u'C')
                relies_ += courant_;
            else if (t == u'T')
                relies_ += Code(PalaisApres(NumPalais_, 4)) + u',' + Code(PalaisApres(NumPalais_, 8)) + u',';
            else if (t == u'O')
                relies_ += Code(PalaisApres(NumPalais_, 6)) + u',';
            else if (t == u'R')
                relies_ += Code(PartenaireHarmonie(NumPalais_)) + u',';
            else if (jeton == QLatin1String("("))
                return Crochets(jetons, i);
            else if (jeton == QLatin1String("SAM"))
            {
                // SAM passes when the tested code has no major star; with related palaces, any one
                // of them suffices.
                PrendReliés();
                if (!courant_.contains(QLatin1String("SAM,")))
                    return false;
                Etiquette(QStringLiteral("Sans Astres Majeurs"), QStringLiteral(", "));
            }
            else if (t == u'A' || t == u'I' || t == u'X')
            {
                PrendReliés();
                // The separator saved here goes in front of the star's name, and any later labels
                // follow with ", ".
                const QString avant = separateur_;
                separateur_ = QStringLiteral(", ");
                if (!TesteAstre(jeton, avant))
                    return false;
            }
            else if (t == u'E')
            {
                PrendReliés();
                // E passes only when the star is absent, whatever the brightness filter.
                if (Brillance(QStringView(jeton).mid(1)) >= 0)
                    return false;
                Etiquette(QStringLiteral("{\\b Sans} ") + NomAstre(QStringView(jeton).mid(1)),
                          QStringLiteral(", "));
            }
            else if (t == u'G' || t == u'W' || t == u'N' || t == u'Q')
            {
                PrendReliés();
                if (!TesteGroupe(jeton))
                    return false;
            }
        }
        // Checked again here for a part that ends on P, VS or VM tokens.
        return (!groupeP || pVrai) && (!groupeVS || vsVrai);
    }

    static int PartenaireHarmonie(int p)
    {
        // Partner pairs: 1-2, 3-12, 4-11, 5-10, 6-9 and 7-8; palaces out of range map to 1.
        static constexpr std::array<int, 12> partenaires = {2, 1, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3};
        return p >= 1 && p <= 12 ? partenaires[static_cast<std::size_t>(p - 1)] : 1;
    }

    // Expression entre crochets, du premier « ( » à la fin de la partie ; au-delà de neuf niveaux
    // et hors de tout crochet, les jetons sont ignorés.
    bool Crochets(const QStringList& jetons, int debut)
    {
        PrendReliés();
        // Each level keeps its value, its operator and its operand count. The first operand sets
        // the value, and later ones combine with it by the level's current operator, left to right
        // with no precedence, so "A5 . A7 + A9" reads (A5 and A7) or A9.
        std::array<bool, kNiveauxMax + 1> valeur;
        valeur.fill(true);
        std::array<bool, kNiveauxMax + 1> ou{};
        std::array<int, kNiveauxMax + 1> operandes{};
        int niveau = 0;
        auto operande = [&](bool v)
        {
            const auto k = static_cast<std::size_t>(niveau);
            valeur[k] = operandes[k] == 0 ? v : (ou[k] ? valeur[k] || v : valeur[k] && v);
            ++operandes[k];
        };
        for (int i = debut; i < jetons.size(); ++i)
        {
            const QString& jeton = jetons[i];
            if (jeton == QLatin1String("("))
            {
                ++niveau;
                if (niveau > kNiveauxMax)
                    continue;
                label_ += niveau == 1 ? separateur_ + u'[' : QStringLiteral("[");
                // Opening a level forgets the operands of any earlier bracket at that level.
                operandes[static_cast<std::size_t>(niveau)] = 0;
                continue;
            }
            if (jeton == QLatin1String(")"))
            {
                if (niveau > kNiveauxMax)
                {
                    --niveau;
                    continue;
                }
                if (niveau < 1)
                    continue;
                label_ += u']';
                const bool ferme = valeur[static_cast<std::size_t>(niveau)];
                --niveau;
                // A closed bracket becomes one operand of the enclosing level.
                if (niveau >= 1)
                    operande(ferme);
                continue;
            }
            if (niveau < 1 || niveau > kNiveauxMax || jeton.isEmpty())
                continue;
            const QChar t = jeton[0];
            if (jeton == QLatin1String("."))
            {
                label_ += QStringLiteral(" et ");
                ou[static_cast<std::size_t>(niveau)] = false;
            }
            else if (jeton == QLatin1String("+"))
            {
                label_ += QStringLiteral(" ou ");
                ou[static_cast<std::size_t>(niveau)] = true;
            }
            else if (t == u'B')
                filtre_ = jeton.back().isDigit() ? jeton.back().digitValue() : 0;
            else if (t == u'A' || t == u'I' || t == u'X')
            {
                // Une espace entre deux noms, aucune après « [ » ni après « ou » et « et ».
                const bool colle = label_.endsWith(u'[') || label_.endsWith(u' ');
                operande(TesteAstre(jeton, colle ? QString() : QStringLiteral(" ")));
            }
            else if (t == u'E')
            {
                label_ += (label_.endsWith(u'[') || label_.endsWith(u' ') ? QStringLiteral("pas ")
                                                                          : QStringLiteral(" pas ")) +
                          NomAstre(QStringView(jeton).mid(1));
                operande(Brillance(QStringView(jeton).mid(1)) < 0);
            }
            else if (t == u'G' || t == u'W' || t == u'N' || t == u'Q')
                operande(TesteGroupe(jeton));
        }
        // The result is valeur[1], set by the last level-one bracket that had an operand, and true
        // when none had one.
        return valeur[1];
    }

    const VueTheme& ctx_;
    const ReferenceComposition& reference_;
    const int NumSecteur_;
    const int NumPalais_;
    const QString CodePalais_;
    const QString CodeSecteur_;
    // Cache of palace codes for the whole call, indexed by p - 1.
    std::array<QString, 12> codes_;
    std::array<bool, 12> codeEtabli_{};
    // Code under test: reset for each part, moved by L and D, and replaced by relies_ before the
    // tests.
    QString courant_;
    QString relies_;
    // Brightness filter, -1 for none; set by B and kept until the end of the part.
    int filtre_ = -1;
    QString label_;
    QString separateur_;
};

} // namespace

QString EvalueCombinaisons(const VueTheme& ctx, const ReferenceComposition& reference, EtatComposition& etat,
                           int NumSecteur, int NumPalais)
{
    // An out-of-range palace returns before AspectsRetenus is cleared; a reference without type-3
    // rules returns after clearing it.
    if (NumPalais < 1 || NumPalais > 12)
        return {};
    const int premier = reference.premierAspect(3);
    etat.AspectsRetenus.clear();
    if (premier < 0)
        return {};
    Evaluation evaluation(ctx, reference, NumSecteur, NumPalais);
    const int cycle = ctx.calendrier.NumCycleAnneeEtude;
    const ConditionsAnnee natale{ctx.calendrier.NumTroncAnnee, ctx.calendrier.NumBrancheAnnee,
                                 ctx.calendrier.NumElementNatal, ctx.panneauNaissance.Homme, true};
    // The study year comes from its cycle number: cycle 15 gives trunk 5 and branch 3.
    const ConditionsAnnee etude{(cycle - 1) % 10 + 1, (cycle - 1) % 12 + 1, 0, true, false};
    QString texte;
    // Type-3 rules are read as one unbroken run, starting from the first of them.
    for (int i = premier; i < reference.aspects.size() && reference.aspects[i].TypeAspect == 3; ++i)
    {
        const LigneAspect& regle = reference.aspects[i];
        // Exclusion is checked against the rules already retained earlier in this same run.
        if (EstExclue(regle.Exclusion, etat.AspectsRetenus))
            continue;
        // Une combinaison nulle ou sans partie d'année d'étude ne décrit aucune règle.
        const QStringList parties = regle.combinaison.split(u'-');
        if (regle.combinaison.isNull() || parties.size() < 2)
            continue;
        if (!PartieAnneeValide(parties[0].split(u','), natale) ||
            !PartieAnneeValide(parties[1].split(u','), etude))
            continue;
        QString label;
        if (!evaluation.PartiesPalais(parties, label))
            continue;
        RetientAspect(etat.AspectsRetenus, regle.numaspect);
        // The section heading opens only the text of the first retained rule.
        texte += texte.isEmpty()
                     ? QStringLiteral("{\\par\\par\\fs20{\\fs20\\b\\ul Combinaisons de la période pour le "
                                      "secteur considéré }\\par {\\b0 ")
                     : QStringLiteral("{\\par\\par\\fs20{\\b0 ");
        const QString description =
            LisDansPalais(ctx, reference, etat, regle.Description, SourceRegle(regle), NumPalais);
        texte += QString::number(regle.numaspect) + QStringLiteral("} : {\\b ") + label +
                 QStringLiteral("} : \\par ") + Marque(ctx, description) + u'}';
    }
    return texte;
}

} // namespace composition
