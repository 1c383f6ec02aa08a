-- Les 64 hexagrammes du Yi King, numérotés dans la suite traditionnelle du roi Wen.
-- Textes propres au programme, lus par la description d'un hexagramme, la fenêtre du Yi King
-- et l'inspecteur du thème. Ils passent tels quels dans le texte riche : ni barre oblique
-- inverse ni accolade ; un saut de ligne y devient un changement de paragraphe.
--   Nom, comment      nom chinois en pinyin, avec ses tons, et titre français
--   ordre             pourquoi l'hexagramme suit le précédent dans la suite
--   Connexion         sa place face aux autres figures (figure inverse, figure opposée, trigrammes)
--   Jugement          l'oracle attaché à la figure
--   CommentDecision   le commentaire de ce jugement
--   Image             l'image des deux trigrammes et la conduite qu'elle inspire
--   Tk_9, Tk_6        texte du trait k (1 en bas, 6 en haut) : seul le champ de la valeur du trait
--                     est rempli, 9 pour un trait plein, 6 pour un trait brisé ; l'autre reste NULL.
CREATE TABLE HEXAGRAMMES (
    num INTEGER PRIMARY KEY,
    Nom TEXT NOT NULL,
    comment TEXT NOT NULL,
    ordre TEXT,
    Connexion TEXT NOT NULL DEFAULT '',
    Jugement TEXT NOT NULL DEFAULT '',
    CommentDecision TEXT NOT NULL DEFAULT '',
    Image TEXT NOT NULL DEFAULT '',
    T1_6 TEXT,
    T1_9 TEXT,
    T2_6 TEXT,
    T2_9 TEXT,
    T3_6 TEXT,
    T3_9 TEXT,
    T4_6 TEXT,
    T4_9 TEXT,
    T5_6 TEXT,
    T5_9 TEXT,
    T6_6 TEXT,
    T6_9 TEXT
);
INSERT INTO HEXAGRAMMES (num, Nom, comment) VALUES
(1, 'Qián', 'La Force créatrice, le ciel'),
(2, 'Kūn', 'La Terre qui accueille'),
(3, 'Zhūn', 'Les Débuts laborieux'),
(4, 'Méng', 'L''Inexpérience à instruire'),
(5, 'Xū', 'Attendre à propos'),
(6, 'Sòng', 'Le Litige'),
(7, 'Shī', 'La Troupe en campagne'),
(8, 'Bǐ', 'Le Ralliement'),
(9, 'Xiǎo Chù', 'La Petite Retenue'),
(10, 'Lǚ', 'Marcher avec tact'),
(11, 'Tài', 'L''Harmonie féconde'),
(12, 'Pǐ', 'Le Blocage'),
(13, 'Tóng Rén', 'S''unir au grand jour'),
(14, 'Dà Yǒu', 'La Grande Richesse'),
(15, 'Qiān', 'La Modestie'),
(16, 'Yù', 'L''Élan joyeux'),
(17, 'Suí', 'Suivre le mouvement'),
(18, 'Gǔ', 'Remédier à ce qui s''est corrompu'),
(19, 'Lín', 'S''approcher pour veiller'),
(20, 'Guān', 'Observer et se laisser voir'),
(21, 'Shì Kè', 'Croquer ce qui fait obstacle'),
(22, 'Bì', 'L''Ornement'),
(23, 'Bō', 'L''Effritement'),
(24, 'Fù', 'Le Retour de la lumière'),
(25, 'Wú Wàng', 'Sans arrière-pensée'),
(26, 'Dà Chù', 'La Grande Réserve'),
(27, 'Yí', 'Les Mâchoires, se nourrir'),
(28, 'Dà Guò', 'La Poutre qui ploie'),
(29, 'Kǎn', 'L''Abîme redoublé, l''eau'),
(30, 'Lí', 'La Clarté, le feu'),
(31, 'Xián', 'L''Attrait mutuel'),
(32, 'Héng', 'La Constance'),
(33, 'Dùn', 'Se retirer à temps'),
(34, 'Dà Zhuàng', 'La Vigueur à maîtriser'),
(35, 'Jìn', 'L''Avancée au grand jour'),
(36, 'Míng Yí', 'La Lumière blessée'),
(37, 'Jiā Rén', 'Les Gens de la maison'),
(38, 'Kuí', 'Les Regards divergents'),
(39, 'Jiǎn', 'Le Pas entravé'),
(40, 'Xiè', 'Le Dénouement'),
(41, 'Sǔn', 'Réduire à propos'),
(42, 'Yì', 'L''Accroissement'),
(43, 'Guài', 'La Décision tranchée'),
(44, 'Gòu', 'La Rencontre imprévue'),
(45, 'Cuì', 'La Foule réunie'),
(46, 'Shēng', 'L''Ascension'),
(47, 'Kùn', 'La Détresse'),
(48, 'Jǐng', 'Le Puits du village'),
(49, 'Gé', 'La Mue'),
(50, 'Dǐng', 'Le Chaudron rituel'),
(51, 'Zhèn', 'Le Choc, le tonnerre'),
(52, 'Gèn', 'L''Arrêt, la montagne'),
(53, 'Jiàn', 'L''Avancée graduelle'),
(54, 'Guī Mèi', 'La Cadette qui se marie'),
(55, 'Fēng', 'La Plénitude'),
(56, 'Lǚ', 'L''Étranger de passage'),
(57, 'Xùn', 'La Pénétration douce, le vent'),
(58, 'Duì', 'La Joie partagée, le lac'),
(59, 'Huàn', 'Dissiper ce qui se fige'),
(60, 'Jié', 'La Juste Mesure'),
(61, 'Zhōng Fú', 'La Confiance du cœur'),
(62, 'Xiǎo Guò', 'Le Petit Dépassement'),
(63, 'Jì Jì', 'Le Gué franchi'),
(64, 'Wèi Jì', 'Le Gué pas encore franchi');

-- 1 : traits, du bas vers le haut, 9 9 9 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Rien ne précède cette figure : elle est le premier souffle, la poussée qui met le monde en marche. Le livre s''ouvre sur elle parce que toute réalité commence par un acte, et c''est la Terre qui accueille, juste après, qui donnera un corps à cet acte.',
    Connexion = 'Retournée de haut en bas, la figure reste identique à elle-même, et ses six traits changés donnent la Terre qui accueille, sa compagne. Le trigramme du ciel y est doublé : aucune part de souplesse ne vient tempérer la fermeté. C''est pourquoi elle sert de mesure aux autres figures, qui dosent chacune à leur façon le plein et le brisé.',
    Jugement = 'Les quatre mots du texte ancien disent l''origine, la libre circulation, le profit et la rectitude. Le consultant y lit la promesse d''un projet qui peut naître, se développer, porter ses fruits et durer, pour peu qu''il soit droit dès le départ. La réponse est franchement favorable, mais elle engage : elle suppose une volonté qui ne fléchit pas.',
    CommentDecision = 'Le commentaire ancien célèbre l''origine grâce à laquelle tous les êtres commencent, les nuages qui passent, la pluie qui se répand, chaque chose qui prend forme. Le sage, dit-il, monte les six traits comme on attelle six dragons pour parcourir le ciel : chacun est un moment propre. Cette figure demande donc moins « faut-il agir ? » que « quel est le moment de l''action, et quelle forme lui convient ? ».',
    Image = 'Le ciel sur le ciel : une course céleste qui ne s''arrête jamais. L''homme de bien en tire une règle de vie, se fortifier lui-même sans relâche. Le mot ancien désigne la vigueur d''un corps en bonne santé : entraînement physique, travail régulier, étude quotidienne sont les formes concrètes de cette force.',
    T1_9 = 'Dragon immergé : ne pas agir. Le premier trait plein est la force au ras du sol, sans place ni correspondant qui l''appelle. Un étudiant, un créateur d''entreprise qui n''a pas encore de clients, un talent qui se cherche : c''est la saison de l''apprentissage discret, pas celle de la démonstration.',
    T2_9 = 'On aperçoit le dragon dans les champs ; voir le grand homme est profitable. Au centre du trigramme inférieur, la force se montre pour la première fois au grand jour, sans titre encore. Le moment est venu de se présenter à un mentor, un recruteur ou un éditeur : celui qui a déjà de l''autorité saura reconnaître ce qui émerge.',
    T3_9 = 'Tout le jour l''homme de bien s''active, et le soir il reste sur ses gardes, comme devant un danger ; ainsi il échappe au blâme. Ce trait occupe le sommet du trigramme d''en bas, à la frontière du monde d''en haut : ni tout à fait subalterne, ni encore dirigeant. Promotion récente, intérim, responsabilité sans titre : le soir, relisez la journée et corrigez ce qui a dérapé.',
    T4_9 = 'Il arrive qu''il bondisse, puis retombe dans l''abîme ; pas de faute. Passé dans le trigramme supérieur, le trait hésite entre l''envol et le retour au fond des eaux. Changer de carrière, se présenter à une élection, quitter un poste stable : aucune option n''est coupable, à condition de choisir d''après sa vocation.',
    T5_9 = 'Voici le dragon en plein vol dans le ciel ; voir le grand homme est profitable. Cinquième rang, central, ferme à une place ferme : la position du souverain, la plus heureuse de la figure. Le grand homme que l''on rencontre est maintenant un égal ; les alliances conclues à ce niveau démultiplient l''œuvre.',
    T6_9 = 'Un dragon arrogant connaîtra le regret. Le sixième trait dépasse la place du souverain : il n''a plus de fonction et plus personne au-dessus de lui. Le fondateur qui ne passe pas la main, le champion qui ne sait pas s''arrêter, voilà ce qu''il décrit ; qui prépare sa succession s''épargne la chute.'
WHERE num = 1;

-- 2 : traits, du bas vers le haut, 6 6 6 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Au premier souffle répond le sol qui le reçoit. Sans la Terre qui accueille, la Force créatrice resterait une intention sans suite ; les deux figures ensemble forment le seuil du livre, et les êtres pourront naître dès la suivante.',
    Connexion = 'Six traits brisés, la terre posée sur la terre. Elle est l''opposée exacte de la Force créatrice et, comme elle, reste la même une fois retournée. Rien de passif pourtant dans ce vide apparent : c''est l''espace qui permet à toute chose de recevoir une forme.',
    Jugement = 'Grande réussite, avec l''endurance d''une jument. Qui prend les devants s''égare ; qui suit trouve son maître et son chemin. Des amis se gagnent au sud-ouest, il faut en laisser au nord-est, et une persévérance paisible est heureuse. Le consultant gagne ici à seconder plutôt qu''à diriger.',
    CommentDecision = 'Le commentaire ancien rapproche la jument de la terre : même espèce, même endurance, même absence de limites. Le sud-ouest est, dans l''ordre des trigrammes, le côté des filles et de la mère, le semblable ; le nord-est celui des fils, le différent. Rester parmi ses pareils réconforte, mais l''œuvre s''accomplit en allant vers l''autre, d''où le bonheur final annoncé.',
    Image = 'Le relief de la terre est doux et vaste, il porte toute chose. L''homme de bien, à son exemple, porte les êtres par la richesse de sa vertu. Le mot chinois de l''image désigne l''épaisseur, la densité du sol : une personne dense, lente à s''émouvoir, sur laquelle on peut s''appuyer.',
    T1_6 = 'Sous les pas, la gelée blanche ; la glace dure viendra. Le premier brisé est la première trace de l''ombre qui monte, à peine visible. Une petite dette qui s''installe, une remarque blessante qui se répète, un symptôme léger : le texte invite à y voir un commencement et non un incident.',
    T2_6 = 'Rectiligne, carré, vaste. Sans avoir besoin de s''exercer, tout réussit. Le deuxième trait, souple, central et à sa place, est le cœur de la figure, la terre dans sa pureté. On le tire lorsque la tâche correspond si bien à la personne que la méthode vient d''elle-même : infirmière née, jardinier, artisan dans son élément.',
    T3_6 = 'Garder ses talents enclos permet de persévérer. Au service d''un roi, on ne cherche pas à briller mais à mener l''affaire à terme. Ce brisé, à une place ferme, possède plus qu''il ne montre. Collaborateur, prête-plume, second d''un chef : le travail bien fait suffit, le nom viendra plus tard.',
    T4_6 = 'Le sac est noué : ni blâme ni louange. Le quatrième trait touche au rang du souverain sans en avoir la confiance, position exposée. Négociations confidentielles, climat politique tendu, rumeurs au bureau : on garde ses opinions et ses projets dans le sac jusqu''à ce que l''air s''éclaircisse.',
    T5_6 = 'Une jupe jaune, grande chance. Dans l''habit chinois ancien, la jupe était le vêtement du bas, sous la tunique : la couleur du centre y est présente sans être exhibée. Souple au rang du souverain, ce trait gouverne par la délicatesse ; une autorité sans insignes, une compétence que l''on découvre à l''usage.',
    T6_6 = 'Combat de dragons dans la campagne ; leur sang coule, noir et jaune. Au sixième rang, le brisé a poussé sa logique jusqu''au bout et se prend pour le ciel : la terre se dresse contre le ciel, et tous deux saignent. Quand un second veut évincer le premier, personne ne sort indemne de la rivalité ; revenez au partage des tâches tant qu''il en est temps.'
WHERE num = 2;

-- 3 : traits, du bas vers le haut, 9 6 6 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Une fois posés le haut et le bas, il faut que l''entre-deux se peuple. Or tout ce qui vient au monde commence par forcer un passage : la graine fend sa coque, l''enfant franchit la naissance. Ainsi viennent les Débuts laborieux.',
    Connexion = 'Le tonnerre en bas, l''eau en haut : un élan qui se heurte au péril. Retournée, la figure devient l''Inexpérience à instruire ; ses six traits changés donnent le Chaudron rituel, où ce qui a pris forme trouve enfin son usage. Le caractère chinois montre une jeune pousse qui se tord pour sortir de terre.',
    Jugement = 'Origine, passage, profit, rectitude : les quatre mots de la force créatrice reviennent, mais à l''état de promesse. Il ne faut pas chercher à aller quelque part ; il est utile d''installer des chefs. Le consultant se trouve au début d''une entreprise dont l''issue peut être belle, à condition de poser d''abord des fondations et de s''entourer.',
    CommentDecision = 'Le commentaire dit que le ferme et le souple commencent à s''unir et que la difficulté naît de cette union même. Le tonnerre, en bas, se meut au sein de l''eau, en haut : on agit dans le danger. Le ciel crée au milieu du chaos et de l''obscurité, et il convient alors de désigner des responsables plutôt que de rester au repos : c''est la méthode du fondateur.',
    Image = 'Nuages et tonnerre. L''homme de bien démêle et ordonne. L''expression chinoise vient du travail de la soie, où l''on sépare les fils avant de les organiser. Pour le consultant, c''est l''heure des organigrammes, des plannings, des premiers statuts.',
    T1_9 = 'Hésitation, on tourne sur place. Rester ferme sur sa position est favorable, et il convient de désigner des aides. Ce trait plein, maître du tonnerre, porte toute l''énergie du début mais se trouve sous trois brisés. Fondateur d''une association ou d''une petite entreprise, il gagne à partager tôt les responsabilités au lieu de piétiner seul.',
    T2_6 = 'Les difficultés s''accumulent, les cavaliers font halte. Celui qui s''approche n''est pas un brigand mais un prétendant. La jeune fille reste fidèle et refuse de s''engager ; dix années passeront avant qu''elle accepte. Pressé par le trait fort du bas, ce brisé central attend celui du cinquième rang, son vrai partenaire : une proposition flatteuse peut être refusée quand on sait à qui l''on est promis.',
    T3_6 = 'Chasser le cerf sans guide forestier, c''est seulement s''égarer dans le bois. L''homme avisé flaire le danger et préfère renoncer ; avancer quand même mène à l''humiliation. Ce brisé à une place forte n''a aucun correspondant en haut : personne pour lui montrer le chemin. Placement alléchant, terrain inconnu, projet sans conseiller : laissez filer la bête.',
    T4_6 = 'Cavaliers immobiles, on part chercher l''alliance. Aller de l''avant est heureux, et tout devient favorable. Ce brisé répond au trait plein du bas, l''énergie neuve qui lui manque. Une personne expérimentée mais sans élan s''associe à un débutant plein d''ardeur : chacun apporte ce que l''autre n''a pas.',
    T5_9 = 'La graisse reste bloquée, les bienfaits ne se répandent pas. Persévérer dans les petites choses porte chance ; dans les grandes, c''est funeste. Ce trait plein gouverne, mais il est pris au milieu de l''eau, entouré de brisés. Un nouveau dirigeant sans relais, un budget gelé : commencez par des gestes modestes qui créent la confiance.',
    T6_6 = 'Chevaux arrêtés, larmes de sang qui coulent. Au sommet du péril, ce brisé n''a plus d''élan ni de soutien. Le découragement est compréhensible, mais le trait annonce la fin des Débuts laborieux : la figure suivante ouvre la voie de l''apprentissage, et c''est vers elle qu''il faut se tourner.'
WHERE num = 3;

-- 4 : traits, du bas vers le haut, 6 9 6 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Le nouveau-né n''y voit pas encore clair ; un voile couvre son regard. Les Débuts laborieux ont produit des êtres qu''il faut maintenant éduquer : voici l''Inexpérience à instruire.',
    Connexion = 'L''eau, danger, est enfermée sous la montagne, immobilité : on ne voit pas l''issue. La figure est les Débuts laborieux retournés ; changée trait pour trait, elle devient la Mue, où l''ignorance laisse place au renouvellement. Le caractère évoque une plante grimpante qui recouvre, l''esprit encore voilé.',
    Jugement = 'Succès. Ce n''est pas moi qui cherche le jeune ignorant, c''est lui qui me cherche. Au premier tirage je réponds ; au deuxième ou au troisième, c''est une offense, et je ne réponds plus. La persévérance est profitable. Que le consultant interroge un professeur, un médecin ou cet oracle, la qualité de la réponse dépend du sérieux de la question.',
    CommentDecision = 'Le commentaire voit sous la montagne un danger, et devant ce danger un arrêt : voilà l''ignorance. Le cinquième trait, brisé, vient chercher le deuxième, plein : c''est l''élève qui va vers le maître, quel que soit son rang. Former la droiture dès l''enfance, conclut le texte, est l''œuvre même du sage.',
    Image = 'Au pied de la montagne une source jaillit. L''homme de bien, par la fermeté de ses actes, nourrit sa vertu. Le filet d''eau naissant est fragile mais décidé ; celui qui apprend doit joindre l''humilité de la source à la résolution de ses actes, sans s''en remettre à la seule théorie.',
    T1_6 = 'Pour dissiper l''ignorance, il est bon d''appliquer une discipline et de retirer les entraves. Aller au-delà serait regrettable. Ce brisé au bas de la figure est l''élève tout neuf. Horaires fixes, exercices de base, quelques interdits : le cadre sert à libérer, et se relâche dès que l''habitude est prise.',
    T2_9 = 'Envelopper les ignorants, c''est heureux ; recevoir une épouse, heureux ; le fils tient la maison. Ce trait plein, seul entre des brisés, est le maître de la figure : on vient à lui de partout. Un formateur, un chef de service ou un parent reconnaîtra ici son rôle : être la ressource que l''on consulte, sans se lasser de la lenteur des autres.',
    T3_6 = 'Ne prends pas cette jeune femme : elle voit un homme d''or et ne se possède plus. Rien n''est favorable. Ce brisé à une place forte se jette vers le trait plein du deuxième rang, le plus proche, au lieu d''attendre son correspondant. Dans un recrutement, un mariage, une association : qui se donne au premier venu parce qu''il brille ne fera pas un partenaire fiable.',
    T4_6 = 'Ignorance qui s''enferme. Humiliation. Ce brisé est entouré de brisés, loin des deux seuls traits pleins qui pourraient l''instruire. Un élève qui décroche, une personne qui s''isole dans ses certitudes : c''est l''échec qui servira de maître, à moins qu''on ne vienne le chercher.',
    T5_6 = 'Ignorance d''enfant : heureuse. Au rang du souverain, ce brisé répond au maître du deuxième trait : le puissant qui accepte d''apprendre. Un dirigeant qui interroge ses équipes, un parent qui se laisse enseigner par ses enfants : la naïveté assumée est ici une force.',
    T6_9 = 'Frapper l''ignorant. Se conduire en brigand n''est pas profitable ; repousser les brigands l''est. Ce trait plein, au sommet de la montagne, est la limite posée à l''obstination. Sanctionner un enfant, un salarié ou soi-même ne se justifie que pour protéger d''un tort ; la colère qui punit pour punir fait de l''éducateur un agresseur.'
WHERE num = 4;

-- 5 : traits, du bas vers le haut, 9 9 9 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'L''être encore tendre réclame sa subsistance, et celle-ci vient à son rythme, comme la pluie. Après l''Inexpérience à instruire, le temps est donc d''Attendre à propos, en préparant de quoi accueillir ce qui viendra.',
    Connexion = 'Le ciel, force, est en bas ; l''eau, péril, au-dessus. La force sait qu''un danger la sépare de son but et ne s''y jette pas. Retournée, la figure donne le Litige, où la même tension éclate en querelle ; ses traits tous changés donnent l''Avancée au grand jour.',
    Jugement = 'Si l''on est sincère, la lumière et le succès viennent ; la persévérance est heureuse, et il est avantageux de traverser la grande rivière. Attendre n''est pas renoncer : c''est rester prêt. Le consultant qui garde confiance sans se ronger pourra, le moment venu, entreprendre même un passage risqué.',
    CommentDecision = 'Le caractère chinois montre la pluie au-dessus du ciel : un nuage qui se forme et dont on espère l''averse. Le commentaire rappelle qu''attendre avec fermeté n''est pas tomber dans le danger : le juste sens du moment protège. Le cinquième trait, plein au cœur de l''eau, se tient au rang qui lui revient, et c''est ce qui fait réussir la traversée finale.',
    Image = 'Les nuages montent au ciel. L''homme de bien, en attendant, mange, boit et se réjouit paisiblement. Loin d''être un laisser-aller, ce repas tranquille est une stratégie : on reste en bonne santé et de bonne humeur pour être en pleine forme quand la pluie tombera.',
    T1_9 = 'Attendre dans la prairie, loin encore du danger. Il convient de garder ses habitudes ; aucune faute. La tentation serait de tout bouleverser par anticipation : changer de poste, de maison, de plan. Rien ne l''exige encore.',
    T2_9 = 'Sur le sable de la berge, l''attente se poursuit. Quelques paroles désobligeantes circulent, mais à la fin tout tourne bien. Le deuxième trait, plein et central, garde son assiette malgré l''approche de l''eau. Dans une équipe où l''on s''impatiente, où chacun commente les retards, celui qui reste posé finit par avoir raison.',
    T3_9 = 'Attendre dans la boue, c''est attirer les brigands. Dernier trait du ciel, tout contre le trigramme de l''eau, il s''est avancé jusqu''au bord du danger. Une démission annoncée trop tôt, un achat fait avant l''accord de la banque : c''est soi-même qui a ouvert la porte à l''adversité ; le prochain geste doit être de prudence.',
    T4_6 = 'Attendre dans le sang ; sortir de la caverne. Ce brisé au bas du trigramme de l''eau touche au cœur du péril. Sa souplesse le sauve : plutôt que de se débattre, il écoute, il obéit aux circonstances, et une porte finit par s''ouvrir.',
    T5_9 = 'Une attente devant le vin et la nourriture ; la persévérance est heureuse. Ce trait ferme et central gouverne la figure : c''est le festin d''un maître de maison sûr de lui au milieu de l''épreuve. Recevoir, partager un repas, entretenir les liens pendant que l''affaire mûrit : l''attente devient hospitalité.',
    T6_6 = 'On entre dans la caverne, et voici trois hôtes inattendus. Qu''on les honore, et tout finira bien. Les trois traits pleins du ciel, restés en bas, montent enfin vers ce brisé du sommet. Un soutien arrive d''où on ne l''attendait pas, parfois sous une forme peu engageante ; l''accueillir avec égards, c''est ce qui dénoue l''attente.'
WHERE num = 5;

-- 6 : traits, du bas vers le haut, 6 9 6 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Boire et manger se font à plusieurs, et chacun estime sa part trop petite. Une fois passée l''attente, la question des ressources divise les êtres : ainsi s''ouvre le Litige.',
    Connexion = 'Ciel tourné vers le haut, eau qui coule vers le bas : deux mouvements qui divergent, image même du désaccord. La figure renverse Attendre à propos ; tous ses traits changés donnent la Lumière blessée. En haut, une force rigide ; en bas, un danger sournois : les conditions exactes d''un procès.',
    Jugement = 'On a raison, mais on se heurte à un barrage ; rester sur ses gardes et s''arrêter à mi-chemin porte chance, aller jusqu''au bout est funeste. Il est utile de voir le grand homme, et il ne l''est pas de traverser la grande rivière. Contentieux, divorce, dispute d''héritage : l''oracle conseille la médiation et le compromis, et interdit d''ouvrir en même temps un nouveau front.',
    CommentDecision = 'Le commentaire résume la figure d''une formule : fort en haut, dangereux en bas ; qui est dangereux et fort entre en procès. Le litige ne peut jamais être accompli jusqu''au bout sans dommage. Celui qui porte l''affaire devant le grand homme respecte le centre et la justice ; celui qui s''entête à franchir la rivière en plein conflit tombe dans l''abîme.',
    Image = 'Le ciel et l''eau vont en sens contraires. L''homme de bien, dans tout ce qu''il entreprend, réfléchit dès le départ. Avant de signer, d''emménager ensemble ou de s''associer, prendre le temps de discuter des cas difficiles, de l''argent et de la sortie, c''est ce qui évite de plaider plus tard.',
    T1_6 = 'Ne pas prolonger l''affaire. Il y a un peu de médisance, mais la fin est heureuse. Ce brisé, faible et au bas de l''échelle, n''a pas les moyens d''un long combat. Une réclamation à un voisin, une querelle de bureau : dire son fait une fois, puis passer à autre chose.',
    T2_9 = 'Incapable de gagner le procès, on rentre chez soi et l''on se retire. Les gens de son bourg, trois cents foyers, échappent au malheur. Ce trait plein, au cœur de l''eau, affronte le cinquième, plein lui aussi et mieux placé. Face à un plus puissant, le retrait rapide épargne un désastre aux siens.',
    T3_6 = 'Se nourrir de l''ancienne vertu ; la persévérance est dangereuse, mais la fin est heureuse. Si l''on sert un roi, ne pas chercher à achever l''œuvre en son nom. Ce brisé, entre deux traits pleins qui se disputent, se tient à ce qu''il a reçu de ses pères ou de son travail passé. Sa sécurité vient de ne rien revendiquer de plus.',
    T4_9 = 'On ne peut plaider, on revient, on se soumet à l''ordre et l''on change d''attitude. Une tranquille persévérance est heureuse. Ce trait plein veut attaquer le brisé du bas, plus faible, puis se ravise. Renoncer à une procédure que l''on pourrait gagner, par sens de l''équité, rend la paix intérieure.',
    T5_9 = 'Plaider devant un juge juste : grande chance. Le cinquième trait, plein et central, est l''arbitre lui-même. Médiation, prud''hommes, conseil de famille : si vous portez l''affaire devant une instance impartiale, elle sera tranchée au mieux.',
    T6_9 = 'Même si l''on reçoit une ceinture de cuir en récompense, avant la fin de la matinée on l''aura retirée trois fois. Au sommet du ciel, ce trait plein a gagné par l''obstination. Un héritage arraché au tribunal, un poste obtenu en éliminant un rival : le titre acquis ainsi sera contesté sans fin.'
WHERE num = 6;

-- 7 : traits, du bas vers le haut, 6 9 6 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Un litige qui s''envenime finit par mettre des foules en mouvement. Quand la querelle dépasse les individus, on lève des hommes : la Troupe en campagne suit le Litige.',
    Connexion = 'L''eau cachée sous la terre, comme la nappe souterraine : une force nombreuse qui reste invisible en temps de paix. Un seul trait plein, au centre du trigramme d''en bas, commande cinq traits brisés. Retournée, la figure devient le Ralliement ; changée entièrement, elle donne S''unir au grand jour.',
    Jugement = 'Persévérance ; un homme d''expérience apporte la chance, sans faute. Une troupe ne vaut que par son chef et par la justesse de sa cause. Le consultant qui doit mener un groupe ou une action collective réussira s''il s''appuie sur une personne mûre et respectée, plutôt que sur l''enthousiasme des novices.',
    CommentDecision = 'Le mot chinois désigne à la fois l''armée et le maître qui l''encadre. Le commentaire dit que le ferme, central, reçoit une réponse d''en haut ; qu''on marche dans le danger avec docilité. Avec cela, on peut faire souffrir le monde et pourtant le peuple suit : le texte reconnaît le coût de toute guerre et ne l''accepte que pour une cause juste.',
    Image = 'Sous la terre, l''eau se rassemble. L''homme de bien accueille le peuple et entretient les multitudes. La puissance d''une communauté se prépare en temps calme : par la générosité et la bonne administration, on s''assure des soutiens prêts à se lever le jour venu.',
    T1_6 = 'Les troupes partent en bon ordre ; sans discipline, malheur. Ce trait brisé, tout en bas, est le premier soldat qui franchit la porte du camp. Pour un projet d''équipe, le premier jour fixe le ton : horaires, responsabilités, objectif écrit.',
    T2_9 = 'Au milieu de la troupe ; chance, aucune faute. Le roi lui confère par trois fois sa mission. C''est l''unique trait plein, central, le général : le cinquième, souple, lui délègue le commandement. Cadre de terrain soutenu par sa direction, il peut décider vite et bien.',
    T3_6 = 'Peut-être la troupe ramène-t-elle des cadavres sur les chariots : infortune. Le troisième trait, souple à une place ferme, en haut du trigramme inférieur, prétend commander sans en avoir la carrure. Un comité sans président, un projet où chacun tire de son côté : l''expédition revient en deuil ; il faut un seul responsable.',
    T4_6 = 'La troupe se retire et campe ; aucune faute. Ce brisé à une place souple connaît ses limites. Abandonner une offre commerciale, retirer une candidature, différer un chantier : un repli ordonné n''est pas une défaite, c''est une tactique.',
    T5_6 = 'Du gibier dans le champ : il est utile de s''en saisir, et il n''y a pas de faute. Que l''aîné mène la troupe ; si le cadet la conduit, on ramène des morts, et la persévérance même est funeste. Le souverain, souple, répond au général du deuxième rang. Face à une intrusion ou une concurrence déloyale, riposter est légitime ; encore faut-il choisir un seul chef expérimenté et ne pas multiplier les commandements.',
    T6_6 = 'Le grand prince donne ses ordres, fonde des États, attribue des fiefs ; qu''on n''emploie pas les hommes de peu. La campagne s''achève au sommet de la figure. Primes, promotions, nouvelles fonctions : la reconnaissance se donne à tous, mais les postes de confiance vont à ceux qui ont montré l''étoffe d''un chef.'
WHERE num = 7;

-- 8 : traits, du bas vers le haut, 6 6 6 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Une troupe nombreuse ne tient que par ce qui la relie. Après la Troupe en campagne vient le Ralliement, où les êtres se rapprochent et reconnaissent un centre commun.',
    Connexion = 'L''eau répandue sur la terre épouse chaque pli du sol. Le trait plein du cinquième rang est la seule force de la figure, et les cinq autres se tournent vers lui comme des vassaux vers leur seigneur. Retournée, elle redonne la Troupe en campagne ; tous ses traits changés donnent la Grande Richesse.',
    Jugement = 'Heureux. Consultez de nouveau l''oracle pour savoir si vous avez la grandeur, la constance et la persévérance voulues ; alors il n''y a pas de faute. Ceux qui hésitent arrivent de tous côtés ; qui vient trop tard connaîtra l''infortune. Une fédération qui se forme, un mariage, une coalition : le lien se noue à une heure précise.',
    CommentDecision = 'Le commentaire appelle cette figure l''aide mutuelle : ceux d''en bas se soumettent de bon gré. Le cinquième trait, ferme et central, a en lui la grandeur, la durée et la rectitude qui justifient qu''on se rallie à lui. Les hésitants viennent parce que le haut et le bas se répondent ; le retardataire se retrouve au bout du chemin, sans personne.',
    Image = 'Sur la terre, il y a l''eau. Les anciens rois y voyaient le modèle de leur gouvernement : ils fondaient des États et entretenaient des liens étroits avec les seigneurs. Le réseau d''un consultant, famille, amis, clients, se gère de la même façon : chacun avec sa place, et des visites régulières.',
    T1_6 = 'S''attacher à lui avec sincérité, sans faute. Une confiance qui remplit la jarre de terre cuite finit par attirer d''autres bonheurs. Au plus bas, ce brisé n''a pas de lien direct avec le cinquième trait ; seule sa bonne foi peut franchir la distance. Une lettre de candidature sans artifice, un premier rendez-vous où l''on se montre tel qu''on est : la jarre simple vaut mieux qu''un vase doré.',
    T2_6 = 'L''union vient de l''intérieur ; la persévérance est heureuse. Le deuxième trait, souple et central, répond exactement au cinquième : un accord de fond entre celui qui sert et celui qui dirige. Dans une embauche, une amitié ou une association, ce trait dit que l''on est choisi pour ce que l''on est, sans avoir à jouer un rôle.',
    T3_6 = 'On s''unit à des gens qui ne conviennent pas. Ce brisé est entouré de brisés, et son correspondant du sixième rang est lui-même sans tête. Un cercle d''amis qui tire vers le bas, un associé douteux : gardez la courtoisie, refusez l''intimité et les engagements.',
    T4_6 = 'Le lien se noue vers l''extérieur ; la persévérance est heureuse. Ce brisé juste sous le cinquième trait regarde vers le haut au lieu de chercher un appui en bas. Servir franchement un dirigeant compétent, c''est ici la fidélité juste.',
    T5_9 = 'Un ralliement qui se manifeste. Le roi chasse en rabattant le gibier de trois côtés seulement et laisse fuir celui qui part devant ; les gens de son bourg n''ont pas besoin d''avertissement. Heureux. La chasse royale laisse un côté libre : le chef qui ne retient personne de force n''a pas besoin de surveiller les siens.',
    T6_6 = 'S''unir sans avoir de tête ; malheur. Ce brisé du sommet est passé au-dessus du seul trait fort sans s''y rattacher. Rejoindre un mouvement une fois qu''il est constitué, sans en partager le fondement, laisse sur le seuil ; mieux vaut le reconnaître que s''y accrocher.'
WHERE num = 8;

-- 9 : traits, du bas vers le haut, 9 9 9 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Les êtres rapprochés par le Ralliement commencent à mettre en commun ce qu''ils ont. Ce qui s''amasse ainsi reste d''abord modeste : une force douce retient et accumule peu à peu. C''est la Petite Retenue.',
    Connexion = 'Le vent passe au-dessus du ciel : une brise retient un instant la force qui monte, sans pouvoir l''arrêter. Un seul trait brisé, au quatrième rang, tient en respect cinq traits pleins. Retournée, la figure devient Marcher avec tact ; tous ses traits changés donnent l''Élan joyeux.',
    Jugement = 'Succès. Des nuages épais, pas de pluie, qui viennent de notre banlieue de l''ouest. Pour la tradition, ce sont les nuages du pays de Zhou, à l''ouest, quand le roi Wen attendait encore son heure sous un souverain tyrannique. Projet en attente de financement, relation qui ne se déclare pas : tout se prépare, rien n''est encore tombé.',
    CommentDecision = 'Le commentaire ancien explique que le souple a obtenu la place qui lui convient et que le haut et le bas lui répondent : c''est de là que vient le nom de la figure. La fermeté est au centre de chaque trigramme, et la volonté peut donc s''exercer. Mais la pluie ne tombe pas, parce que l''élan continue de monter : l''œuvre n''est pas encore accomplie.',
    Image = 'Le vent souffle sur le ciel. L''homme de bien affine la forme extérieure de sa vertu. Le vent ne retient le ciel qu''un instant, et c''est le temps des finitions : relire un texte, réviser un budget, améliorer un geste de métier en attendant la grande occasion.',
    T1_9 = 'Revenir à sa propre voie : quelle faute y aurait-il ? Heureux. Ce trait plein, au bas du ciel, est retenu par le brisé du quatrième rang, son correspondant. Une demande de mutation refusée, un projet reporté : reprendre tranquillement son activité habituelle, sans ressentiment, est la bonne réponse.',
    T2_9 = 'On se laisse entraîner à revenir ; heureux. Central, ce trait plein suit l''exemple de celui du bas. Quand un collègue de même rang renonce à une revendication, l''imiter plutôt que de rester seul en première ligne préserve l''essentiel.',
    T3_9 = 'Les rayons se détachent des roues du chariot ; mari et femme détournent les yeux. Trait plein juste sous le brisé qui retient toute la figure, il se heurte à lui de plein fouet. Dans un couple ou une association, quand l''un fonce et que l''autre freine, c''est le véhicule commun qui casse.',
    T4_6 = 'Avec sincérité, le sang s''écarte et la crainte s''en va ; aucune faute. Seul brisé de la figure, il porte la charge de retenir tous les pleins. Un médiateur, un conseiller qui doit dire non à plus puissant que lui : sa seule arme est une loyauté que personne ne peut soupçonner.',
    T5_9 = 'Une confiance qui unit les êtres ; riche, on partage avec son voisin. Le souverain, plein et central, s''appuie sur le brisé du quatrième rang au lieu de l''écraser. Une prospérité partagée avec ses voisins, ses associés ou sa famille devient une solidarité qui protège chacun.',
    T6_9 = 'La pluie est venue, on s''est arrêté ; la vertu accumulée porte ses fruits. Mais pour la femme, persévérer est dangereux ; la lune est presque pleine, et si l''homme de bien se met en marche, malheur. Au sommet du vent, la retenue a porté son fruit. Celui qui a contenu doit maintenant relâcher son emprise, et celui qui a été contenu doit attendre avant de repartir.'
WHERE num = 9;

-- 10 : traits, du bas vers le haut, 9 9 6 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Quand les biens ont commencé à s''amasser, il faut des usages pour en régler le partage. La Petite Retenue appelle donc Marcher avec tact, c''est-à-dire la conduite réglée.',
    Connexion = 'Le ciel en haut, le lac en bas : l''ordre naturel de ce qui est élevé et de ce qui est humble. Le trait brisé du troisième rang est le seul souple, entouré de force : il marche parmi les puissants. Retournée, la figure donne la Petite Retenue ; changée de part en part, elle devient la Modestie.',
    Jugement = 'On marche sur la queue du tigre et il ne mord pas : succès. La situation est dangereuse, car on frôle une puissance bien plus forte que soi. Le consultant passera sans dommage s''il garde politesse, bonne humeur et sens exact de sa place.',
    CommentDecision = 'Le commentaire voit dans cette figure le souple qui marche sur le ferme, et le joyeux qui répond au fort : voilà pourquoi le tigre ne mord pas. Le cinquième trait, plein, central et juste, occupe la place du souverain sans défaillance, et sa lumière brille. Autrement dit, le danger n''est pas supprimé ; il est neutralisé par la qualité du rapport.',
    Image = 'Le ciel au-dessus, le lac en dessous. L''homme de bien distingue le haut et le bas et affermit ainsi l''esprit du peuple. Dans une famille, un atelier ou un conseil, l''agitation tombe quand chacun sait à qui il répond et sur quoi il décide.',
    T1_9 = 'Une démarche simple : avancer sans faute. Ce trait plein, au bas de la figure, n''a aucune obligation envers qui que ce soit. Premier emploi, première installation, premier voyage : aller son chemin sans chercher les faveurs.',
    T2_9 = 'Un chemin plat et uni ; la persévérance d''un homme retiré est heureuse. Plein et central, ce trait n''a pas de correspondant au cinquième rang : personne ne l''attend en haut. Libre de toute ambition, il avance tranquillement sur une route que personne ne lui dispute.',
    T3_6 = 'Un borgne qui croit voir, un boiteux qui croit marcher ; le pied se pose sur la queue du fauve, qui mord. Malheur. Un guerrier agit ainsi pour son prince. Seul brisé de la figure, à une place forte, il se prend pour ce qu''il n''est pas. Prendre un poste sans la compétence, investir sans connaître le marché : seul un devoir impérieux justifie de s''exposer ainsi.',
    T4_9 = 'Sur la queue du tigre, une prudence inquiète finit par porter chance. Trait plein à une place souple, juste au-dessus du brisé qui a été mordu, il marche à son tour sur le fauve. Entrer dans le bureau d''un patron difficile, gérer un client colérique : tact, circonspection, un pas à la fois.',
    T5_9 = 'Une marche résolue ; persévérer est dangereux. Au rang du souverain, ce trait plein n''a personne pour le contredire. Une décision tranchée peut être nécessaire, mais elle doit s''accompagner d''une conscience aiguë de ce qu''elle fait courir aux autres.',
    T6_9 = 'Regarde le chemin parcouru et examine les présages ; si tout s''est accompli comme il faut, grande chance. Au terme de la marche, le dernier trait se retourne. Fin de mission, départ à la retraite, clôture d''un exercice : le bilan sincère de ce qui a été fait dit mieux que tout oracle ce qui va suivre.'
WHERE num = 10;

-- 11 : traits, du bas vers le haut, 9 9 9 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Qui marche avec tact trouve sa place, et de la place trouvée naît le calme. Après Marcher avec tact vient donc l''Harmonie féconde, où le haut et le bas communiquent.',
    Connexion = 'Au-dessus, la terre ; au-dessous, le ciel. L''ordre semble inversé, mais chaque trigramme va vers l''autre, et l''échange se fait. Elle a pour inverse et pour contraire un seul et même hexagramme, le Blocage. Dans le calendrier, elle règne au premier mois du printemps chinois, trois traits de lumière sous trois traits d''ombre.',
    Jugement = 'Le petit s''en va, le grand arrive ; heureux, succès. Le petit, ce sont les traits brisés qui partent vers le haut et le dehors ; le grand, les traits pleins qui entrent par le bas. Ouvrir un commerce, fonder un foyer, signer un accord : rarement la saison aura été aussi propice.',
    CommentDecision = 'Le commentaire déroule les couples de la figure : dedans le fort, dehors le doux ; dedans l''homme de bien, dehors l''homme petit. La voie des meilleurs croît, celle des médiocres décline. L''harmonie n''est donc pas l''absence de médiocrité, mais un ordre où elle reste à la périphérie.',
    Image = 'Ciel et terre s''unissent. Le souverain règle et achève le cours du ciel et de la terre, il seconde leurs dispositions et vient ainsi en aide au peuple. Le calendrier agricole chinois est né de cet art : semer, récolter, stocker au bon moment. Planifier en période faste, c''est aussi préparer la suivante.',
    T1_9 = 'Arracher le chiendent, ses racines entraînent les touffes voisines : avancer est heureux. Les trois traits pleins du bas montent ensemble, et le premier entraîne les deux autres. Recrutement, lancement d''un produit, création d''une association : le premier pas fait lever des partenaires qui n''attendaient qu''un signal.',
    T2_9 = 'Supporter les incultes avec douceur, passer le fleuve à gué, ne pas négliger ce qui est lointain, ne pas favoriser ses amis : ainsi l''on marche au juste milieu. Ce trait plein central, qui répond au souverain souple, est le véritable gestionnaire de la prospérité. Quatre consignes précises pour qui administre un budget, une école ou une commune : accueillir les maladroits, oser le gué, penser aux absents, ne pas servir sa clientèle.',
    T3_9 = 'Pas de plaine sans pente, pas d''aller sans retour. Qui persévère dans l''épreuve reste sans faute. Dernier plein avant les brisés du haut, ce trait voit le sommet de la période faste. Jouissez de ce qui est là, mais constituez des réserves : la bonne saison a un terme.',
    T4_6 = 'Il descend en voletant, sans faire valoir sa richesse, avec ses voisins, sans méfiance et en toute sincérité. Les trois brisés du haut redescendent ensemble vers le ciel qui monte, comme des oiseaux qui se posent. Un responsable qui va voir ses équipes sans apparat, un parent qui écoute ses enfants : l''échange passe d''égal à égal.',
    T5_6 = 'Le souverain Yi donne sa sœur cadette en mariage ; bénédiction et grande chance. L''histoire rapporte qu''un roi de la dynastie Shang maria sa sœur à un vassal en exigeant qu''elle se conduise en épouse et non en princesse. Souple au rang suprême, ce trait répond au plein du deuxième rang : le pouvoir qui se lie à plus modeste que lui par une alliance loyale.',
    T6_6 = 'Le rempart s''écroule dans le fossé ; ne faites pas appel à l''armée. De votre propre ville proclamez vos ordres : la persévérance apporte l''humiliation. La terre de la muraille retourne au trou d''où on l''avait tirée : le cycle se referme. Contentez-vous de parler à vos proches et de mettre votre maison en ordre.'
WHERE num = 11;

-- 12 : traits, du bas vers le haut, 6 6 6 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Rien ne reste toujours ouvert ; après l''échange vient l''engorgement. L''Harmonie féconde se referme fatalement en son contraire, le Blocage.',
    Connexion = 'Le ciel est au-dessus et s''éloigne, la terre en dessous et s''enfonce : ils ne se rencontrent plus. La figure est l''Harmonie féconde renversée ou changée, ce qui revient au même. Elle correspond au septième mois, lorsque les jours raccourcissent.',
    Jugement = 'Le blocage vient de gens qui ne méritent pas le nom d''hommes. La persévérance de l''homme de bien n''y est pas favorisée ; le grand s''en va, le petit arrive. Le consultant fait face à un milieu fermé, où la communication est rompue et où les gens de peu tiennent le haut du pavé.',
    CommentDecision = 'Le commentaire oppose terme à terme cette figure à l''Harmonie féconde : dedans le faible, dehors le fort ; dedans l''homme petit, dehors l''homme de bien. Les hommes de valeur sont repoussés hors du cercle de décision. Nul effort individuel ne renverse une telle marée ; la période se traverse, elle ne se combat pas de front.',
    Image = 'Le ciel et la terre ne s''unissent pas. L''homme de bien se retire dans sa propre valeur pour éviter le malheur ; il ne se laisse pas honorer par les émoluments. Un salaire ou une distinction venus d''une institution malade sont des chaînes : le consultant peut préférer la sobriété à une compromission rémunérée.',
    T1_6 = 'On arrache le chiendent, les racines viennent avec ; persévérer est heureux, succès. Le même geste qu''au temps d''Harmonie féconde, mais cette fois pour se retirer : les trois brisés du bas s''en vont ensemble. Quitter une entreprise en crise avec les collègues de même sensibilité vaut mieux que de tenir seul un poste intenable.',
    T2_6 = 'Ils supportent et acceptent ; pour les petits, c''est heureux, et pour le grand, la stagnation mène au succès. Ce brisé central reçoit les faveurs du pouvoir en place. Le flatteur y trouve son compte ; la personne droite accepte l''inconfort d''un refus qui la garde intacte.',
    T3_6 = 'Ils ressentent la honte. Ce brisé, en haut de la terre, touche déjà le ciel qu''il a repoussé : il sent l''illégitimité de sa position. Chez un adversaire ou chez soi, une gêne qui apparaît annonce souvent le début d''un revirement.',
    T4_9 = 'Qui agit sur ordre d''en haut reste sans faute ; les compagnons partagent la bénédiction. Premier trait plein du ciel, il marque la fin de la mauvaise moitié de la figure. Une mission confiée par une autorité légitime, un mandat clair : c''est à ce titre, non par initiative privée, qu''on peut commencer à réparer.',
    T5_9 = 'La stagnation prend fin : chance pour le grand homme. Et si cela échouait, si cela échouait ? Attachez-le à une touffe de mûriers. Le mûrier a des racines serrées et profondes ; c''est à lui qu''on amarre ce qui doit tenir. Au moment où la situation s''améliore, consolidez chaque acquis comme s''il pouvait encore être perdu.',
    T6_9 = 'On renverse la stagnation ; d''abord le blocage, ensuite la joie. Au sommet de la figure, ce trait plein donne la dernière poussée. Une réforme longtemps repoussée, une rupture enfin consommée : l''inconfort du premier moment laisse place au soulagement.'
WHERE num = 12;

-- 13 : traits, du bas vers le haut, 9 6 9 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Les êtres ne peuvent rester séparés indéfiniment ; le Blocage même finit par pousser chacun à chercher des alliés. S''unir au grand jour rouvre alors les portes qui s''étaient fermées.',
    Connexion = 'Au-dessous, le feu ; au-dessus, le ciel. La flamme s''élève, elle partage la direction du ciel. Le deuxième trait, brisé, central et bien placé, est l''unique souplesse de la figure : tous les pleins le recherchent et rivalisent pour lui. Retournée, elle devient la Grande Richesse ; changée entièrement, elle donne la Troupe en campagne.',
    Jugement = 'Union des hommes en rase campagne : succès. Franchir le grand fleuve est profitable ; la persévérance de l''homme de bien est favorable. Le texte parle d''une association à ciel ouvert, loin des coteries : le consultant réussira avec un projet qui rassemble au nom de l''intérêt de tous.',
    CommentDecision = 'Le commentaire précise que le souple obtient sa place, obtient le centre et répond au ciel. Seul l''homme de bien peut unir les volontés du monde, car il comprend les autres par la clarté et agit par la force. Une union qui dure est une union sans secret, dont les buts peuvent être énoncés à voix haute.',
    Image = 'Le ciel avec le feu. L''homme de bien classe les clans et distingue les choses. Dans une association, une fusion ou une famille recomposée, on gagne à nommer ce qui différencie chacun : les rôles clairs empêchent les jalousies que la confusion ferait naître.',
    T1_9 = 'L''union devant la porte ; aucune faute. Ce trait plein, à la base, n''a encore aucune attache particulière en haut : il s''unit à ceux qu''il croise en sortant. Une première réunion ouverte à tous vaut mieux qu''une entente négociée en coulisse.',
    T2_6 = 'Union dans le clan : humiliation. Ce brisé central, seul souple, est courtisé par tous les pleins et ne s''unit qu''à son correspondant. Entreprise familiale qui n''embauche que des cousins, réseau qui se coopte : l''entre-soi finit par discréditer.',
    T3_9 = 'Des armes dissimulées dans les fourrés ; on monte sur la haute colline, et durant trois ans on ne se relève pas. Ce trait plein convoite le brisé du deuxième rang, promis à un autre, et prépare une embuscade qu''il n''ose pas déclencher. Rivalité amoureuse, lutte de succession : la guerre froide épuise sans jamais rien décider.',
    T4_9 = 'Monté sur son mur, il ne peut attaquer ; heureux. Ce trait plein à une place souple s''arrête au moment de l''assaut. Un procès qu''on abandonne en voyant son injustice, une offensive commerciale suspendue : le recul lucide porte chance.',
    T5_9 = 'Les hommes unis se lamentent et pleurent d''abord, mais ensuite ils rient ; après de grandes luttes, ils parviennent à se rejoindre. Le cinquième trait et le deuxième sont faits l''un pour l''autre, mais les traits pleins du troisième et du quatrième rang s''interposent. Famille séparée par un déménagement, partenaires éloignés par une hiérarchie : la fidélité finit par l''emporter.',
    T6_9 = 'Union des hommes dans la prairie ; pas de regret. Au sommet de la figure, loin du brisé central, ce trait n''est lié que de loin à la communauté. Membre honoraire, ami de passage, adhérent d''une association sans y militer : un lien réel mais sans intimité.'
WHERE num = 13;

-- 14 : traits, du bas vers le haut, 9 9 9 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Ceux qui s''associent ouvertement attirent à eux les biens et les hommes. La Grande Richesse vient donc après S''unir au grand jour : ce que l''on possède en commun se multiplie.',
    Connexion = 'Le feu brille au-dessus du ciel, éclairant tout de haut. Un seul trait souple, au cinquième rang, tient la place d''honneur et rassemble cinq traits pleins. Retournée, la figure donne S''unir au grand jour ; tous ses traits changés donnent le Ralliement.',
    Jugement = 'Réussite suprême. Le texte ancien ne dit que deux mots, mais ce sont les plus forts. Le consultant dispose de moyens importants et d''une position reconnue ; la seule question est l''usage qu''il en fera.',
    CommentDecision = 'Le commentaire dit : le souple obtient le lieu d''honneur, grand et central, et le haut et le bas lui répondent ; voilà ce que l''on nomme grande possession. Sa vertu est ferme et claire, il répond au ciel et agit en son temps. Ce n''est donc pas la fortune qui fait la figure, mais un rapport juste entre celui qui tient et ceux qui l''entourent.',
    Image = 'Le feu en haut du ciel. L''homme de bien arrête le mal et fait valoir le bien ; il obéit à la volonté bienveillante du ciel. Le soleil de midi ne laisse aucune ombre où se cacher : celui qui possède fait des choix visibles, financer ceci, refuser cela, et s''en porte garant.',
    T1_9 = 'Aucun rapport avec ce qui nuit ; ce n''est pas une faute. Si l''on reste conscient des difficultés, on reste sans reproche. Ce trait plein, tout en bas, n''a pas encore de lien avec le souverain souple. Le gain au loto, la première prime, l''héritage reçu hier : tant que rien ne menace, c''est le moment de se rappeler combien l''argent peut compliquer la vie.',
    T2_9 = 'Un grand chariot pour le chargement. On peut se mettre en route ; aucune faute. Central et plein, ce trait répond au souverain : il a la capacité de porter les biens là où l''on en a besoin. Gestionnaire, trésorier, intendant : on peut lui confier la charge, elle arrivera à destination.',
    T3_9 = 'Un prince en fait offrande au Fils du Ciel ; un homme petit n''en est pas capable. En haut du trigramme du ciel, ce trait plein est un seigneur puissant. Mécène, entreprise qui finance une fondation, famille qui donne ses terres à la commune : la possession devient noble en servant un ensemble plus vaste.',
    T4_9 = 'Il fait la différence entre lui et son voisin ; aucune faute. Ce trait plein touche le souverain, souple, et pourrait l''éclipser. Un adjoint plus riche ou plus brillant que son patron n''a rien à gagner à le laisser voir.',
    T5_6 = 'Sa vérité est communicative, avec dignité ; heureux. Seul brisé, au rang suprême, ce trait tient ensemble cinq traits pleins par sa seule bonne foi. Un dirigeant accessible, qui écoute et fait confiance, garde une distance qui fait respecter sa parole.',
    T6_9 = 'Du ciel lui vient une protection ; chance, et tout est favorable. Au-dessus du souverain, ce trait plein s''incline pourtant devant lui. Le sage qui possède beaucoup et honore ceux qui ont du mérite reçoit une aide qui dépasse ses calculs.'
WHERE num = 14;

-- 15 : traits, du bas vers le haut, 6 6 9 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Quand on possède beaucoup, il ne faut pas que la richesse déborde en orgueil. C''est pourquoi la Modestie vient aussitôt après la Grande Richesse.',
    Connexion = 'Une montagne enfouie dans la terre : la hauteur s''abaisse d''elle-même. Le trait plein du troisième rang est le seul ferme : la figure entière repose sur ce travailleur qui ne se met pas en avant. Retournée, elle devient l''Élan joyeux ; tous ses traits changés donnent Marcher avec tact.',
    Jugement = 'Succès. L''homme de bien mène les choses à terme. C''est l''un des rares hexagrammes dont aucun trait n''est défavorable. Le consultant qui garde la mesure, sans s''effacer ni se mettre en avant, parvient au bout de ce qu''il entreprend.',
    CommentDecision = 'Le commentaire explique que la voie du ciel descend et éclaire, que celle de la terre est basse et monte. Il ajoute que les esprits nuisent à ce qui est plein et favorisent ce qui est humble, et que les hommes détestent l''orgueil. En haut, la modestie rayonne ; en bas, nul ne peut passer par-dessus elle : c''est l''achèvement de l''homme de bien.',
    Image = 'Au milieu de la terre, une montagne. L''homme de bien réduit ce qui est trop abondant, augmente ce qui est insuffisant ; il pèse les choses et rend la répartition égale. Partage d''un héritage, répartition des tâches ménagères, attribution de primes : la montagne cachée sous la terre invite à niveler avec une balance, non avec la force.',
    T1_6 = 'Modeste jusque dans sa modestie, l''homme de bien peut traverser la grande rivière. Heureux. Ce brisé, tout en bas de la figure la plus humble, est l''humilité au carré. Dans un concours, une négociation, une reprise d''études, celui qui ne menace personne passe là où d''autres seraient arrêtés.',
    T2_6 = 'Une modestie qui se fait entendre ; persévérance heureuse. Ce brisé central et bien placé résonne avec le trait plein du troisième rang, qu''il entend de près. La réputation d''une personne simple se fait par le bouche-à-oreille, sans publicité.',
    T3_9 = 'L''homme de bien, modeste malgré ses mérites, va jusqu''au bout ; heureux. Seul trait plein de la figure, il soutient tout sans occuper le rang du souverain. Un ouvrier qualifié, une cheville ouvrière d''association, un parent qui tient la maison : tout le monde sait ce qu''on lui doit, lui ne le rappelle pas.',
    T4_6 = 'Rien qui ne soit favorable à une modestie en mouvement. Ce brisé, juste au-dessus du trait plein, est placé entre le souverain et le travailleur. Un cadre intermédiaire qui fait remonter le mérite de ses équipes et transmet les décisions sans les alourdir remplit exactement sa fonction.',
    T5_6 = 'Sans faire valoir sa richesse, avec son voisin. Il est avantageux d''attaquer ; tout est favorable. Souple au rang du souverain, ce trait pourrait sembler trop doux pour sévir. Face à une mauvaise foi ou une injustice caractérisée, la personne modeste a le droit, et même le devoir, de se défendre avec fermeté.',
    T6_6 = 'Une modestie qui se fait entendre. Il est avantageux de mettre les troupes en marche pour soumettre sa propre ville, sa propre terre. Au sommet, ce brisé a la réputation de la modestie et doit la mériter chez lui. Ranger sa maison, reprendre ses habitudes, corriger ses proches avec douceur : la campagne se mène sur son propre territoire.'
WHERE num = 15;

-- 16 : traits, du bas vers le haut, 6 6 6 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Posséder beaucoup et rester simple rend aimable, et l''on aime suivre quelqu''un d''aimable. De là naît l''Élan joyeux, qui vient après la Modestie.',
    Connexion = 'Le tonnerre jaillit de la terre : au premier orage du printemps, toute la nature s''éveille. Le seul trait plein, au quatrième rang, entraîne les cinq traits brisés par sa résonance. Retournée, la figure redevient la Modestie ; entièrement changée, elle donne la Petite Retenue.',
    Jugement = 'Il est avantageux d''installer des aides et de mettre les troupes en marche. L''enthousiasme fait bouger les foules quand il répond à leurs aspirations. Le consultant dispose d''un élan collectif ; il doit s''en servir pour organiser et agir, non pour se griser.',
    CommentDecision = 'Le commentaire dit que le fort reçoit une réponse et que sa volonté s''accomplit ; que le mouvement se fait dans la docilité. Ainsi le soleil et la lune ne dévient pas, ainsi les quatre saisons ne se trompent pas. Appliqué à la vie, cela signifie qu''on lance un projet au moment où les gens sont disposés à le recevoir, et pas avant.',
    Image = 'Le tonnerre sort de la terre en grondant. Les anciens rois composaient de la musique pour honorer le mérite, ils l''offraient avec ferveur au Souverain d''en haut et y associaient leurs ancêtres. Une chorale, un repas de fête, une cérémonie de remise de prix : la joie partagée se cultive par des formes communes.',
    T1_6 = 'Un enthousiasme qui se fait entendre ; malheur. Ce brisé d''en bas correspond au trait fort du quatrième rang et se vante de cette protection. Parler partout de ses appuis, afficher une joie qu''on n''a pas méritée, c''est attirer l''envie et la déception.',
    T2_6 = 'Ferme comme un roc, mais pas un jour entier. La persévérance est heureuse. Ce brisé central et bien placé n''a aucun lien avec le trait fort qui entraîne les autres : il échappe à la griserie générale. Il perçoit les germes des choses : sa décision est prise avant le soir.',
    T3_6 = 'Un enthousiasme qui lève les yeux vers le haut apporte le remords ; tarder amène le regret. Ce brisé guette le bon vouloir du trait fort juste au-dessus. Dans un travail ou une relation, quêter sans cesse l''approbation de l''autre paralyse : décidez vous-même.',
    T4_9 = 'La source de l''enthousiasme. On obtient beaucoup ; ne doutez pas, les amis se rassemblent autour de vous comme les cheveux autour d''une épingle. Seul trait plein de la figure, ce ministre entraîne les cinq brisés. Un organisateur de fête, un porteur de projet ou un chef de chœur peut se reconnaître ici : sa constance tient tout le monde ensemble.',
    T5_6 = 'Malade de façon persistante, mais sans mourir. Ce brisé, au rang du souverain, est dominé par le trait plein juste en dessous, qui tient toute la figure. Un dirigeant sous la pression d''un adjoint trop fort, une maladie chronique qui oblige à la sobriété : la gêne qui dure empêche de sombrer dans l''excès.',
    T6_6 = 'Un enthousiasme aveuglé. Mais si l''on change après avoir atteint le but, aucune faute. La fête est finie et l''on continue de danser dans le noir. Le réveil reste possible : il suffit d''en tirer la leçon et de modifier ses habitudes.'
WHERE num = 16;

-- 17 : traits, du bas vers le haut, 9 6 6 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'La joie communicative attire des compagnons. Ce qui rend heureux, on a envie de l''accompagner : l''Élan joyeux ouvre ainsi sur Suivre le mouvement.',
    Connexion = 'Le lac en haut, le tonnerre dessous : l''énergie s''est couchée sous l''eau joyeuse pour y prendre du repos. Le trait plein du bas se place au-dessous des traits brisés, le fort se mettant à la suite du faible. Renversée ou changée, la figure donne toujours Remédier à ce qui s''est corrompu, son double inversé.',
    Jugement = 'Grande réussite, profit dans la persévérance ; aucune faute. Les quatre mots du début du livre reviennent ici, suivis d''une assurance : pas de faute. Changement de direction dans l''entreprise, nouveau partenaire, nouvelle mode : le consultant peut emboîter le pas, pourvu que ce soit vers quelque chose de bon.',
    CommentDecision = 'Le commentaire décrit le ferme venu se placer sous le souple, et le mouvement qui produit la joie. Il conclut que le monde entier suit le moment, et que la portée de cette manière de suivre le temps est immense. La question à poser n''est donc pas « qui suivre ? » mais « à quel moment suis-je, et que demande-t-il de moi ? ».',
    Image = 'Au milieu du lac, le tonnerre. L''homme de bien, quand vient le soir, rentre chez lui pour se reposer. En automne, disaient les anciens, le tonnerre se cache dans les marais et ne gronde plus. Écouter la fatigue, s''arrêter au crépuscule, prendre ses congés : c''est aussi une manière de suivre.',
    T1_9 = 'Les règles changent ; la persévérance est heureuse. Sortir de sa porte pour fréquenter autrui donne des résultats. Ce trait plein, maître du tonnerre, est placé sous des brisés : le fort accepte de suivre. Nouveau chef, nouvelle loi, déménagement : aller au-devant des gens qu''on ne connaissait pas rapporte plus que regretter l''ancien ordre.',
    T2_6 = 'S''attacher au petit garçon, c''est perdre l''homme fort. Ce brisé central se colle au trait plein du bas, tout proche, et néglige le cinquième, son vrai correspondant. Choisir la camaraderie facile plutôt que le mentor exigeant, l''emploi commode plutôt que la vocation : on ne peut suivre deux routes.',
    T3_6 = 'S''attacher à l''homme fort, c''est perdre le petit garçon. En suivant ce qui compte, on obtient ce qu''on cherche ; il est utile de rester ferme. Ce brisé se tourne vers le trait plein du quatrième rang et laisse derrière lui celui du bas. Quitter une bande d''amis pour un engagement plus sérieux coûte, mais apporte ce qu''on espérait.',
    T4_9 = 'Suivre, et obtenir un succès ; la persévérance est malheureuse. Avec sincérité sur le chemin et de la clarté, quelle faute y aurait-il ? Trait plein au rang du ministre, il attire à lui des partisans qui devraient aller au souverain. Un adjoint populaire doit veiller à ne pas faire de l''ombre à celui qu''il sert, et clarifier pour qui il travaille.',
    T5_9 = 'Confiance dans le bien : heureux. Plein et central, le souverain s''en remet à ce qui est excellent. Choisir ses conseillers, ses lectures ou ses partenaires sur leur valeur et non sur leur complaisance, c''est la règle sûre de ce trait.',
    T6_6 = 'On le saisit et on l''attache, puis on le retient et on le lie. Le roi lui fait une offrande sur la montagne de l''Ouest. Au sommet de la figure, le dernier trait n''a plus personne à suivre, et ce sont les autres qui le retiennent. Un retraité rappelé, un ancien que l''on consulte : on l''honore parce qu''il ne peut pas se détacher de ceux qu''il a formés.'
WHERE num = 17;

-- 18 : traits, du bas vers le haut, 6 9 9 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Qui se borne à suivre finit par laisser faire, et ce qu''on laisse faire se gâte. Le moment vient où l''on doit reprendre les choses en main : après Suivre le mouvement, Remédier à ce qui s''est corrompu.',
    Connexion = 'Sous la montagne, le vent bute et tourne en rond ; rien ne circule, tout finit par moisir. La fille aînée, le vent, travaille sous le plus jeune fils, la montagne : les rôles sont mal accordés. La figure est l''inverse et l''opposée de Suivre le mouvement : ce que l''un laisse aller, l''autre doit réparer.',
    Jugement = 'Grande réussite ; il est avantageux de traverser la grande eau. Trois jours avant le départ, trois jours après. Le mot chinois désigne des vers dans un récipient : le mal est installé, souvent depuis une génération. Dettes anciennes, maison en ruine, habitudes toxiques de famille ou de service : l''oracle dit que l''on peut s''y attaquer, en se donnant un temps d''enquête avant, un temps de suivi après.',
    CommentDecision = 'Le commentaire commence par la montagne qui arrête et le vent qui se plie : la cause de la corruption est là, dans ce face-à-face immobile. Il affirme pourtant que remédier est le commencement d''un nouvel ordre. La fin appelle un commencement : c''est la marche même du ciel, et le consultant peut voir dans la crise l''amorce d''un cycle neuf.',
    Image = 'Au pied de la montagne, le vent. L''homme de bien secoue le peuple et renforce sa vertu. Dans une équipe engourdie ou une famille repliée, deux chantiers vont de pair : remettre les gens en mouvement par des projets concrets, et se donner à soi-même une discipline qui inspire confiance.',
    T1_6 = 'Il redresse l''œuvre paternelle que la négligence a abîmée. Si le fils s''en charge, le père est sans faute. Danger, mais finalement heureux. Au début de la corruption, le mal est encore superficiel et un héritier peut le reprendre. Reprise d''une entreprise familiale, remise en état d''une maison : la tâche est risquée, elle rend honneur à ceux qui précédaient.',
    T2_9 = 'Le tort vient de la mère ; pour y remédier, pas de raideur. Ce trait plein, central, répond au cinquième, souple : la force doit s''exercer ici envers une personne fragile. Un enfant adulte qui réorganise les affaires d''un parent âgé sait d''instinct qu''on ne gagne rien à le brusquer.',
    T3_9 = 'Il corrige avec vigueur les erreurs du père, non sans quelques remords mais aucune grande faute. Trait plein à une place forte, en haut du vent : le zèle déborde. Le consultant qui réforme peut froisser ses proches ; qu''il s''excuse des formes, pas du fond.',
    T4_6 = 'On ferme les yeux sur le mal légué par le père ; continuer ainsi conduit à la honte. Ce brisé à une place souple manque de la vigueur nécessaire. Factures impayées laissées dans un tiroir, conflit familial qu''on ne veut pas voir : la complaisance laisse grossir le problème.',
    T5_6 = 'L''héritage abîmé du père est remis d''aplomb, et l''on en est loué. Souple au rang du souverain, ce trait s''appuie sur le trait plein du deuxième rang pour réussir. Faire appel à un expert, un architecte, un avocat compétent permet de mener la réforme à bien et d''en recevoir la reconnaissance.',
    T6_9 = 'Il ne sert ni rois ni princes ; il se fixe des buts plus élevés. Tout en haut, ce trait plein n''a plus de charge dans la réparation. Un retraité qui se consacre à l''écriture, une personne qui choisit une vie retirée : ce retrait n''est pas une fuite quand il sert une œuvre de valeur.'
WHERE num = 18;

-- 19 : traits, du bas vers le haut, 9 9 6 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Quand ce qui était corrompu a été réparé, un nouvel essor devient possible. On peut s''avancer vers les autres, se tenir près d''eux pour les guider : c''est S''approcher pour veiller.',
    Connexion = 'La terre surplombe le lac, comme une rive qui se penche sur les eaux. Deux traits pleins montent par le bas et gagnent du terrain sur les quatre traits brisés : la lumière progresse. Retournée, la figure devient Observer et se laisser voir ; tous ses traits changés donnent Se retirer à temps.',
    Jugement = 'Grande réussite, profit dans la persévérance. Au huitième mois viendra l''infortune. Le huitième mois après le solstice d''hiver ramène la figure inverse, où la lumière recule. Une promotion, un contrat, une embellie dans le couple : on en profite pleinement, en fixant dès maintenant des repères pour la saison suivante.',
    CommentDecision = 'Le commentaire souligne que le ferme s''infiltre et grandit, joyeux et docile, central et en accord avec le haut. La grande réussite par la rectitude est la voie du ciel. Mais l''annonce du malheur au huitième mois rappelle que toute croissance contient sa diminution : une prévision, non une menace.',
    Image = 'La terre au-dessus du lac. L''homme de bien est inépuisable dans son souci d''enseigner ; sans limite, il accueille et protège le peuple. La rive domine l''eau et l''entoure de partout : enseignants, soignants ou cadres y liront la mesure de leur charge, aussi vaste que la rive qui borde le lac.',
    T1_9 = 'Approcher ensemble, avec droiture : heureux. Les deux traits pleins du bas montent ensemble, et celui-ci, à sa place, répond au quatrième. Un projet mené avec un allié sûr peut avancer franchement, à condition de ne pas sacrifier la rectitude à la rapidité.',
    T2_9 = 'Ici encore, on s''approche de concert ; heureux, tout est favorable. Plein et central, ce trait répond au souverain souple du cinquième rang, qui l''accueille. Le soutien d''en haut est acquis : on peut avancer sans craindre le retournement annoncé par le jugement.',
    T3_6 = 'S''approcher avec des mots sucrés ne mène à rien de bon. Mais si l''on s''en afflige, aucune faute. Ce brisé au sommet du lac veut gagner par le sourire ce qu''il n''obtient pas par le mérite. Promesses de vendeur, charme de circonstance : dès qu''on y voit clair, on répare.',
    T4_6 = 'L''approche va jusqu''au bout ; aucune faute. Correspondant du trait plein du bas, ce brisé descend jusqu''à lui. Un responsable qui va en personne voir un candidat talentueux, un propriétaire qui rencontre ses locataires : le contact direct ôte toute ambiguïté.',
    T5_6 = 'Approcher avec sagesse, c''est ce qui convient à un grand prince ; heureux. Souple au rang suprême, ce trait s''en remet au plein du deuxième rang. Choisir la bonne personne et lui laisser le champ libre : c''est ainsi que la sagesse d''un chef se voit.',
    T6_6 = 'Généreux dans sa manière d''approcher : heureux, aucune faute. Au sommet de la terre, ce brisé n''a pas de correspondant, et pourtant il se tourne vers les traits forts du bas. Un ancien qui revient bénévolement, un grand-parent qui garde les petits : l''aide est gratuite, et la chance suit.'
WHERE num = 19;

-- 20 : traits, du bas vers le haut, 6 6 6 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Celui qui s''approche et grandit devient visible de loin. Il peut alors contempler le monde et se donner lui-même en exemple : Observer et se laisser voir fait suite à S''approcher pour veiller.',
    Connexion = 'Une brise parcourt la plaine et n''oublie aucun recoin. Deux traits pleins, au sommet, dominent quatre traits brisés, comme une tour de guet d''où l''on voit loin et que l''on voit de loin. Retournée, la figure devient S''approcher pour veiller ; changée trait à trait, elle donne la Vigueur à maîtriser.',
    Jugement = 'On s''est lavé les mains, mais on n''a pas encore présenté l''offrande ; pleins de confiance, les regards se lèvent vers lui. Dans l''ancien culte des ancêtres, l''ablution précédait le sacrifice, et c''était le moment le plus recueilli. Une personne publique, un responsable, un parent exercent leur influence par la tenue avant même d''agir.',
    CommentDecision = 'Le commentaire voit un grand spectacle placé en haut, doux et docile, central et juste, offert au regard du monde. Le sage contemple la voie divine du ciel, l''ordre des saisons qui ne se trompent pas, et fonde sur elle son enseignement : le monde s''y soumet sans contrainte. L''autorité naît ici d''une cohérence perçue, non d''un commandement.',
    Image = 'Le vent passe sur la terre. Les anciens rois visitaient les régions, observaient le peuple et instituaient leurs enseignements. Tournée des agences, réunion de quartier, visite aux parents âgés : l''observation précède le conseil.',
    T1_6 = 'Un regard d''enfant ; pour l''homme petit, aucune faute ; pour l''homme de bien, humiliation. Tout en bas, ce brisé est le plus éloigné des deux traits pleins qu''on contemple. Un électeur peut s''en tenir aux slogans ; un élu, un journaliste ou un chef d''équipe ne le peut pas.',
    T2_6 = 'Un regard par la fente de la porte ; avantageux pour la persévérance d''une femme. Ce brisé central répond au cinquième trait, mais ne le voit que par l''entrebâillement. Celui qui juge une situation à travers son seul intérêt, sa seule famille ou son seul service, voit juste pour lui-même et faux pour l''ensemble.',
    T3_6 = 'Contempler sa propre vie pour décider d''avancer ou de reculer. Ce brisé à la jointure des deux trigrammes hésite entre deux directions. Faire le bilan de ses choix passés, par écrit si nécessaire, éclaire le prochain pas mieux que l''avis des autres.',
    T4_6 = 'Contempler la lumière du royaume. Il est avantageux d''être l''hôte du roi. Ce brisé, juste sous le souverain, est assez près pour voir comment le pays est gouverné. Un expert invité, un conseiller extérieur, un ambassadeur : sa place est auprès de ceux qui décident, comme un hôte, non comme un serviteur.',
    T5_9 = 'Contempler sa propre vie ; l''homme de bien est sans faute. Le souverain, plein et central, est exposé à tous les regards. Un maire, un professeur, un chef de famille vérifient la justesse de leur conduite à l''état de ceux qui dépendent d''eux.',
    T6_9 = 'Contempler la vie d''autrui ; l''homme de bien est sans faute. Au-dessus du souverain, libéré de toute fonction, ce trait plein se fait observateur. Sage, aîné ou retraité : son regard détaché sur les autres reste une ressource, à condition qu''il s''examine aussi lui-même.'
WHERE num = 20;

-- 21 : traits, du bas vers le haut, 9 6 6 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Quand on est regardé de tous, les rapprochements se multiplient, et avec eux les gêneurs. Il faut alors trancher : Croquer ce qui fait obstacle succède à Observer et se laisser voir.',
    Connexion = 'Le trait plein du bas et celui du haut forment les deux mâchoires ; le quatrième, plein aussi, est l''os coincé entre les dents. Le tonnerre, en bas, s''unit à l''éclair, en haut. Retournée, elle donne l''Ornement ; entièrement changée, le Puits du village.',
    Jugement = 'Succès ; il est avantageux de rendre la justice. Le texte ancien parle de prisons et de procès : le moment est aux décisions disciplinaires. Licencier un fraudeur, sanctionner une tricherie, rompre un contrat violé : l''oracle approuve l''action nette, encadrée par des règles.',
    CommentDecision = 'Le commentaire note que le ferme et le souple sont partagés, que le mouvement et la clarté s''unissent, que tonnerre et éclair se combinent et forment un dessin. Le souple obtient le centre et agit vers le haut : même s''il n''est pas à sa place, il est avantageux qu''il juge. Celui qui tranche n''a pas besoin d''être dur de nature ; il doit être lucide et décidé.',
    Image = 'Tonnerre et éclair. Les anciens rois rendaient les peines claires et fixaient les lois. Règlement intérieur, charte familiale, conditions générales de vente : mieux vaut écrire d''avance ce qui sera puni que l''improviser sous le coup de la colère.',
    T1_9 = 'Les pieds pris dans des entraves qui cachent les orteils ; aucune faute. Le trait du bas est celui du débutant qui commet une première faute. Une amende, une remarque écrite, une privation courte : la peine légère détourne du mauvais chemin sans humilier.',
    T2_6 = 'Mordre dans une chair tendre, jusqu''à y enfoncer le nez ; aucune faute. Le brisé central et bien placé juge une affaire simple, et son emportement l''y fait entrer trop avant. Un parent qui gronde un peu fort, un arbitre un peu sévère : la cause était juste, l''excès reste véniel.',
    T3_6 = 'La viande séchée que l''on croque cache du poison. Légère humiliation, mais pas de faute. Le brisé, à une place forte, manque de poids pour l''affaire qu''il doit trancher. Un conflit ancien, une question de voisinage ou d''héritage peut laisser un goût amer sans que l''on ait mal agi.',
    T4_9 = 'On ronge une viande sèche restée sur l''os, et l''on y trouve des pointes de flèche en métal. Il est bon de persévérer dans la difficulté ; heureux. Ce trait plein est l''os même qui bloque les mâchoires : le cas le plus dur de la figure. Procès long, négociation âpre, chantier compliqué : la ténacité et la droiture en viennent à bout.',
    T5_6 = 'Sous la dent, dans la viande sèche, de l''or jaune. Persévérer, conscient du danger ; aucune faute. Souple au rang du souverain, ce trait doit juger sans dureté naturelle. L''or, couleur du centre et métal inaltérable, lui indique à la fois l''équité et la fermeté qui lui manquent.',
    T6_9 = 'Une cangue au cou qui couvre les oreilles ; malheur. Au sommet de la figure, les fautes se sont empilées jusqu''à boucher l''ouïe. Quand plus aucune critique n''est entendue, une lourde peine devient inévitable.'
WHERE num = 21;

-- 22 : traits, du bas vers le haut, 9 6 9 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Une fois l''obstacle croqué et l''accord retrouvé, les êtres ne se contentent plus de se rassembler : ils veulent de la forme, de la beauté. L''Ornement vient donc à la suite de Croquer ce qui fait obstacle.',
    Connexion = 'La flamme d''en bas fait ressortir les reliefs de la montagne sans la consumer. Le souple orne le ferme, le ferme orne le souple. La figure retournée donne Croquer ce qui fait obstacle ; changée de bout en bout, elle devient la Détresse.',
    Jugement = 'Succès ; il est avantageux d''entreprendre de petites choses. Le caractère chinois contient le signe du coquillage, parure et monnaie des anciens : tout ce qui brille et décore. Une réception, une vitrine, un site, une tenue peuvent réussir ; ne demandez pas à ces ornements de porter une décision de vie.',
    CommentDecision = 'Le commentaire explique que le souple vient orner le ferme, et que le ferme monte orner le souple : c''est la forme du ciel. Arrêt et clarté, c''est la forme humaine, la culture. En contemplant la forme du ciel on comprend les saisons ; en contemplant la forme humaine on transforme le monde : l''ornement est une école de civilité.',
    Image = 'Au pied de la montagne, le feu. L''homme de bien éclaire les affaires courantes, mais il n''ose pas trancher les procès. Un beau dossier, une présentation brillante suffisent pour les décisions de routine ; pour un licenciement, un divorce, un jugement, on exige plus que la lumière d''un feu de camp.',
    T1_9 = 'Il orne ses orteils, laisse la voiture et va à pied. Premier trait plein, tout en bas, il pourrait monter dans le char d''un autre, mais préfère marcher. Un étudiant qui refuse un piston, un artisan qui décline une subvention compromettante : l''élégance commence par les pieds.',
    T2_6 = 'Il orne sa barbe. Ce brisé s''accroche au trait plein juste au-dessus, comme la barbe au menton. La beauté empruntée ne vaut que par ce qui la porte : soignez votre association avec quelqu''un de solide.',
    T3_9 = 'Orné, humide de grâce ; une persévérance durable est heureuse. Ce trait plein, entre deux brisés qui l''embellissent, vit un moment de faveur. Compliments, succès mondain, vie facile : on peut en profiter, sans s''y laisser dissoudre.',
    T4_6 = 'Orné ou blanc ? Un cheval blanc arrive comme en volant. Ce n''est pas un brigand, c''est un prétendant. Le quatrième brisé hésite entre l''éclat du feu d''en bas et la simplicité de la montagne. Le visiteur qui arrive sans cérémonie cherche une alliance, non un coup : faites-lui confiance.',
    T5_6 = 'Ornement dans les collines et les jardins ; le rouleau de soie est mince. Humiliation, mais finalement heureux. Au lieu du luxe des palais, on choisit les vergers et une offrande modeste. Un mariage simple, une fête sans faste peuvent gêner sur le moment ; le bonheur qui suit en est plus vrai.',
    T6_9 = 'Ornement simple et blanc ; aucune faute. Au sommet de la montagne, le dernier trait plein a dépassé toute parure. Une maison dépouillée, un style sans effet, une parole nue : la forme la plus haute est celle qu''on ne remarque plus.'
WHERE num = 22;

-- 23 : traits, du bas vers le haut, 6 6 6 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Rien ne se pare longtemps sans s''user : à force d''ornements, le fond se vide. Après l''Ornement vient l''Effritement.',
    Connexion = 'Cinq traits brisés montent par le bas et ne laissent qu''un seul trait plein au sommet, comme une maison dont les fondations ont cédé. On y voit la figure du neuvième mois, quand les jours déclinent. Retournée, elle devient le Retour de la lumière ; changée partout, elle donne la Décision tranchée.',
    Jugement = 'Il n''est pas avantageux d''aller quelque part. Le caractère chinois porte le signe du couteau : on écorce, on dépouille. Entreprise en difficulté, santé fragile, couple en crise : ce n''est pas le moment de déménager, d''investir ou de se lancer ; on laisse passer la saison.',
    CommentDecision = 'Le commentaire voit le souple qui change le ferme et les hommes petits qui croissent. L''homme de bien se conforme au temps et s''arrête, en observant l''image : il honore l''alternance du diminuer et du croître, du plein et du vide, qui est la marche du ciel. Ce n''est pas une résignation, c''est une lecture du rythme.',
    Image = 'La montagne repose sur la terre. Ceux qui sont en haut affermissent ceux d''en bas et assurent ainsi la sécurité de leur demeure. Une montagne qui s''érode s''étale : pour qu''elle tienne, il faut élargir sa base. Augmenter les salaires les plus bas, soigner les liens de voisinage, entretenir les fondations de sa maison.',
    T1_6 = 'On détruit les pieds du lit. Les justes sont anéantis ; malheur. Le premier brisé ronge la base : le lit, lieu du repos et de la sécurité, commence à céder par ses appuis. Départs discrets dans une équipe, clients qui s''éloignent sans bruit : notez les signes avant de les subir.',
    T2_6 = 'Le cadre du lit est attaqué à son tour ; la droiture est balayée, malheur. Le deuxième brisé ne trouve au cinquième rang qu''un autre brisé : aucun secours à attendre. Se mettre à l''abri, différer les décisions, éviter de défendre seul une position perdue.',
    T3_6 = 'Il se détache d''eux ; aucune faute. Seul des brisés à répondre au trait plein du sommet, il se sépare de ses pareils pour rester fidèle à l''homme de bien. Quitter un groupe qui dérive, démissionner d''un conseil compromis : la rupture est ici la loyauté.',
    T4_6 = 'On détruit le lit jusqu''à la peau ; malheur. Le quatrième trait franchit la ligne entre les deux trigrammes : ce n''est plus le cadre qui est atteint, c''est le corps. Perte d''emploi, maladie, rupture : il n''y a plus rien à prévenir, seulement à traverser.',
    T5_6 = 'Un banc de poissons ; faveurs accordées par l''intermédiaire des dames du palais. Tout est favorable. Le cinquième brisé mène les quatre autres en file, comme une reine range les femmes de la cour, vers le trait plein du sommet. Quand ceux qui affaiblissaient se mettent en ordre au service de ce qui est solide, le déclin se transforme.',
    T6_9 = 'Un gros fruit qu''on n''a pas mangé. L''homme de bien reçoit un char, l''homme petit démolit sa propre maison. Le dernier trait plein est comme la pomme restée sur la branche en hiver, qui porte les pépins du printemps. Qui s''est conduit droitement est porté par les autres ; qui a démoli la maison commune n''a plus de toit.'
WHERE num = 23;

-- 24 : traits, du bas vers le haut, 9 6 6 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'L''usure ne va pas jusqu''au néant : quand la dernière force tombe d''en haut, une autre se lève d''en bas. L''Effritement s''achève, et voici le Retour de la lumière.',
    Connexion = 'Sous la terre immobile, le tonnerre fait son premier mouvement, encore sans bruit. Un seul trait plein, tout en bas, sous cinq traits brisés : la figure appartient au solstice d''hiver, au jour le plus court, après lequel les jours rallongent. Retournée, elle donne l''Effritement ; changée, la Rencontre imprévue.',
    Jugement = 'Succès. Sortir et entrer sans mal ; des amis viennent, sans faute. Il revient par le même chemin ; au septième jour, c''est le retour. Il est avantageux d''aller quelque part. Le consultant vit un renouveau : le mouvement reprend naturellement, à son rythme, et les alliés reviennent d''eux-mêmes.',
    CommentDecision = 'Le commentaire dit que le ferme revient, que le mouvement agit dans la docilité : sortir et entrer ne fait pas de mal. Il ajoute une phrase célèbre : dans le retour, on voit le cœur du ciel et de la terre. Guérison, reprise, réconciliation : c''est la vie même qui cherche à revenir, et il suffit de ne pas s''y opposer.',
    Image = 'Le tonnerre dans la terre. Les anciens rois, le jour du solstice, fermaient les passes ; marchands et voyageurs ne circulaient pas, et le souverain ne visitait pas les provinces. Convalescence, premiers jours d''un projet, début d''une relation : on ménage ce qui renaît au lieu de l''exhiber.',
    T1_9 = 'Retour sans aller loin ; pas besoin de remords ; grande chance. Seul trait plein, le premier de la figure, il est le retour même. Un régime qu''on reprend dès le lendemain de l''écart, une excuse faite le jour même : l''erreur corrigée aussitôt ne laisse pas de trace.',
    T2_6 = 'Un retour tranquille ; heureux. Ce brisé central a juste au-dessous de lui le trait plein qui revient : il lui suffit de s''en rapprocher. Se remettre au travail, à la santé ou à la prière en compagnie de quelqu''un qui a déjà repris le chemin rend l''effort presque facile.',
    T3_6 = 'Retours répétés ; danger, mais pas de faute. Ce brisé à une place forte, au sommet du tonnerre, oscille sans cesse. Arrêter de fumer pour la dixième fois, revenir à une résolution abandonnée : l''instabilité est dangereuse, mais chaque tentative compte.',
    T4_6 = 'Marchant au milieu des autres, il revient seul. Ce brisé est au centre des cinq, et seul il répond au trait plein du bas. Quand tout un groupe persiste dans une erreur, avoir le courage de s''en séparer pour suivre ce qui est juste ne demande pas de bruit.',
    T5_6 = 'Un retour généreux ; aucun regret. Souple et central, le souverain se juge lui-même avec grandeur. Un dirigeant qui reconnaît publiquement une erreur, un parent qui demande pardon à son enfant : ce retour noble n''affaiblit pas, il grandit.',
    T6_6 = 'On manque le retour ; malheur, infortune et calamité. Si l''on mène ainsi des troupes, on finit par une grande défaite, qui frappe le chef de l''État ; pendant dix ans on ne peut plus attaquer. Au sommet, ce brisé est le plus éloigné du trait qui revient. L''entêtement dans l''erreur, chez un dirigeant, entraîne tout le monde et pour longtemps.'
WHERE num = 24;

-- 25 : traits, du bas vers le haut, 9 6 6 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Le Retour de la lumière ramène à ce qui est juste ; et qui est revenu au juste n''a plus de calcul ni de faux-semblant. Sans arrière-pensée succède donc au Retour de la lumière.',
    Connexion = 'Le tonnerre roule sous le ciel : un mouvement spontané, conforme à l''ordre des choses. Le trait plein du bas, origine du mouvement, vient du ciel lui-même. Retournée, la figure devient la Grande Réserve ; changée de fond en comble, elle donne l''Ascension.',
    Jugement = 'Grande réussite, profit dans la persévérance. Celui qui n''est pas droit connaît le malheur, et il n''est pas avantageux d''entreprendre quoi que ce soit. Le nom chinois se lit aussi « sans attente » : ce qui arrive sans avoir été cherché. Une offre inattendue, une rencontre fortuite peuvent être saisies ; le calcul, lui, gâterait tout.',
    CommentDecision = 'Le commentaire dit que le ferme est venu du dehors pour devenir maître à l''intérieur : le trait du bas descend du ciel. Mouvement et force, le ferme au centre et qui reçoit une réponse : voilà le mandat du ciel. Il demande ensuite où pourrait aller celui qui a perdu cette innocence, si le ciel ne le protège pas.',
    Image = 'Sous le ciel roule le tonnerre, et toute chose retrouve son état naturel. Les anciens rois, riches de vertu, s''accordaient aux saisons et nourrissaient les êtres. Jardinier, éleveur, éducateur, soignant : leur métier consiste à faire à chaque saison le geste qu''elle demande, sans forcer.',
    T1_9 = 'Une conduite sans arrière-pensée : aller de l''avant est heureux. Ce trait plein, à la base, est le maître du trigramme du tonnerre, venu tout droit du ciel. Une candidature spontanée, une déclaration franche, une démarche faite sans stratégie ont ici toutes les chances d''être bien reçues.',
    T2_6 = 'Ne pas compter la moisson en labourant, ni la récolte en défrichant. Il est alors avantageux d''entreprendre. Le paysan qui travaille la terre pour elle-même est l''image d''un effort détaché du bénéfice. Étudier par goût, aider sans contrepartie : le résultat viendra par surcroît.',
    T3_6 = 'Un malheur immérité. Une vache attachée là par quelqu''un : le voyageur l''emporte, c''est une perte pour le villageois. Ce brisé, à une place forte, subit une perte qu''il n''a pas causée et même le soupçon. Vol, accident, licenciement collectif : ce qui arrive sans faute de votre part se traverse mieux sans amertume.',
    T4_9 = 'Celui qui peut rester droit est sans faute. Premier trait du ciel, plein à une place souple, il n''a pas de correspondant en bas : rien à attendre, rien à solliciter. Fidélité à ses principes, refus de se laisser détourner : c''est un trait de constance, non d''action.',
    T5_9 = 'Une maladie qu''on n''a pas méritée : ne prenez pas de remède, la guérison viendra d''elle-même. Ce trait plein, central et à sa place, est sain au fond ; le trouble ne vient pas de lui. Rumeur, passage à vide, malaise passager : l''agitation des soins risquerait de créer le mal qu''elle prétend guérir.',
    T6_9 = 'Sans arrière-pensée, agir apporterait malheur ; rien n''est avantageux. Au sommet de la figure, l''élan spontané est arrivé au bout de sa course. Une bonne intention à contretemps reste une erreur : ce n''est pas le jour de partir, de signer ou d''annoncer.'
WHERE num = 25;

-- 26 : traits, du bas vers le haut, 9 9 9 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Quand on agit sans arrière-pensée, on peut accumuler en toute confiance : des forces, des biens, du savoir. Après Sans arrière-pensée vient donc la Grande Réserve.',
    Connexion = 'La montagne tient le ciel dans ses flancs : toute une énergie y est contenue, mise de côté. Les deux traits brisés du haut retiennent la poussée des traits pleins qui montent d''en bas. Retournée, la figure devient Sans arrière-pensée ; changée, elle donne la Foule réunie.',
    Jugement = 'La persévérance est profitable. Ne pas manger chez soi est heureux ; passer le grand fleuve est profitable. Manger hors de chez soi, c''est être nourri par l''État ou par un employeur : le talent amassé trouve sa place dans un service public ou une grande maison. Un concours, une nomination, un projet ambitieux sont à tenter.',
    CommentDecision = 'Le commentaire énumère les qualités de la figure : ferme et solide, vrai et lumineux, renouvelant chaque jour sa vertu. Le ferme monte et honore le sage ; la force peut être contenue, et c''est une grande rectitude. La réserve la plus précieuse n''est pas une somme, mais un caractère qui se renouvelle.',
    Image = 'Le ciel au milieu de la montagne. L''homme de bien apprend beaucoup des paroles et des actes d''autrefois, et fortifie ainsi son caractère. Bibliothèque, archives de famille, conseils d''un ancien du métier : le consultant constitue sa réserve avant d''en avoir besoin.',
    T1_9 = 'Le danger menace ; il est avantageux de s''arrêter. Ce trait plein du bas est retenu par le quatrième, son correspondant, qui lui barre la route. Un contrôle, un refus ou une hiérarchie vous freine : mieux vaut l''accepter aujourd''hui que de se briser contre.',
    T2_9 = 'Les rayons du chariot sont ôtés. Ce trait plein central répond au souverain souple, qui le retient sans l''écraser. Il démonte lui-même sa roue : renoncer à un départ, à une dépense ou à une offensive par discernement, c''est encore de la force.',
    T3_9 = 'Un bon cheval qui en suit d''autres. Avancer en restant conscient du danger est profitable ; entraînez-vous chaque jour au char et à la défense, et il sera bon d''aller quelque part. Le troisième plein a cessé d''être retenu : la route se libère. L''entraînement quotidien, répétition ou révision, fait la différence.',
    T4_6 = 'La planchette sur les cornes du jeune taureau : grande chance. Ce brisé retient le trait plein du bas avant qu''il ne grandisse. Poser des règles à un adolescent, encadrer une nouvelle recrue, fixer un budget dès le premier mois : la contrainte précoce évite la lutte plus tard.',
    T5_6 = 'Les défenses d''un porc châtré ; heureux. On ne lime pas les défenses, on change la nature de l''animal. Pour désamorcer un conflit au travail ou à la maison, traiter la cause, l''ennui, la peur, la rivalité, vaut mieux que s''opposer à ses manifestations.',
    T6_9 = 'On atteint le chemin du ciel ; succès. Au sommet de la montagne, ce trait plein ne retient plus rien : l''accumulation est finie. Publier le livre mûri depuis des années, ouvrir la boutique longtemps préparée : les routes du ciel sont grandes ouvertes.'
WHERE num = 26;

-- 27 : traits, du bas vers le haut, 9 6 6 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Ce que l''on a mis en réserve, il faut maintenant en nourrir les êtres. Les Mâchoires, se nourrir, viennent donc après la Grande Réserve.',
    Connexion = 'Deux traits pleins, l''un tout en bas, l''autre tout en haut, enserrent quatre brisés : ce sont les lèvres, et l''intérieur de la bouche est vide. La montagne reste fixe comme la mâchoire supérieure, le tonnerre bouge comme la mâchoire inférieure. Elle ne change pas quand on la retourne ; tous ses traits changés donnent la Poutre qui ploie.',
    Jugement = 'Persévérance heureuse. Observe la nourriture, observe ce qu''un homme cherche à se mettre lui-même dans la bouche. Les mâchoires ouvertes, dessinées par la figure, demandent une attention double : au pain de chaque jour, et à la façon dont on se le procure. Travail honnête ou expédients, aliments sains ou excès : l''oracle invite à regarder ses sources.',
    CommentDecision = 'Le commentaire élargit l''image : le ciel et la terre nourrissent les dix mille êtres ; le sage nourrit les hommes de valeur pour atteindre le peuple entier. Grand est le temps de nourrir. Le consultant mesure sa responsabilité à la chaîne de ceux qui dépendent de lui, directement ou de proche en proche.',
    Image = 'Sous la montagne, le tonnerre. L''homme de bien surveille ses paroles et modère sa consommation de nourriture et de boisson. Régime, sommeil, lectures, écrans, conversations : la bouche est une porte, et la figure demande qui en tient la clé.',
    T1_9 = 'Tu laisses ta tortue magique et tu me regardes la mâchoire pendante ; malheur. La tortue, qui vit sans presque manger, figure l''autonomie ; ce trait plein, au bas, la lâche pour convoiter la part du quatrième. Celui qui a un métier, un talent, un patrimoine et qui envie le voisin se rend lui-même dépendant.',
    T2_6 = 'Se faire nourrir par celui d''en bas, c''est renverser l''ordre ; aller chercher sa subsistance sur la colline, c''est aller au malheur. Central mais sans appui au cinquième rang, souple comme lui, ce trait hésite entre le trait plein du bas, qu''il devrait plutôt soutenir, et celui du sommet, qui ne lui doit rien. Vivre aux crochets de plus modeste que soi, ou quémander auprès d''un protecteur lointain, expose à l''humiliation ; mieux vaut gagner soi-même son pain.',
    T3_6 = 'On se détourne de la nourriture ; persévérer ainsi est funeste. Pendant dix ans, n''agissez pas : rien n''est favorable. Souple là où il faudrait de la fermeté, au sommet du tonnerre, ce trait court après ce qui excite et ne nourrit pas. Achats compulsifs, relations de consommation, divertissements sans fin : il faut changer de régime en profondeur.',
    T4_6 = 'Chercher sa nourriture à l''envers, auprès de celui d''en bas, est pourtant heureux ici ; le regard du tigre est fixe, son désir insatiable ; aucune faute. Ce brisé, au rang du ministre, se tourne vers le trait plein du bas, son correspondant, pour avoir de quoi nourrir les autres. Un responsable qui lève des fonds pour une cause, un parent qui cherche du soutien pour nourrir les siens : l''insistance est ici légitime.',
    T5_6 = 'On s''écarte de la règle ; rester ferme est heureux. Il ne faut pas traverser la grande eau. Au rang du souverain, ce brisé devrait nourrir le peuple et n''en a pas la force ; il s''appuie sur le sage du sixième rang. Un dirigeant qui se sait limité peut bien gouverner en s''en remettant à plus capable, mais il n''engage pas de grandes aventures.',
    T6_9 = 'La source de la nourriture : conscience du danger, chance. On peut franchir les eaux profondes. Trait plein au sommet de la montagne, il nourrit tous les brisés qui sont au-dessous de lui. Le soutien de famille, le fondateur d''une œuvre sociale, le patron d''une petite entreprise : lourde charge, mais grand pouvoir de bien faire.'
WHERE num = 27;

-- 28 : traits, du bas vers le haut, 6 9 9 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'On nourrit pour que les êtres puissent agir ; mais la force nourrie sans mesure finit par dépasser ses appuis. Après les Mâchoires vient la Poutre qui ploie.',
    Connexion = 'Les quatre pleins du milieu sont la charge, les deux brisés des bouts sont les appuis trop minces : on croirait voir une charpente surchargée. Le lac, en haut, submerge l''arbre, en bas. Retournée, la figure reste la même ; changée, elle donne les Mâchoires, se nourrir, dont elle est l''exact contraire.',
    Jugement = 'La poutre faîtière ploie. Il est avantageux d''aller quelque part ; succès. Curieusement, l''oracle est favorable : la crise de structure oblige à partir, à réorganiser, à changer d''appui. Surcharge de travail, dette trop lourde, maison trop grande : c''est précisément le moment de bouger.',
    CommentDecision = 'Le commentaire dit que le grand est en excès, que le haut et le bas sont faibles, d''où la poutre qui ploie. Mais le ferme, bien qu''en excès, est au centre, et il agit par la douceur et la joie : c''est pourquoi aller quelque part réussit. Grand est le temps de l''excès du grand : il ouvre des possibilités que les temps ordinaires n''offrent pas.',
    Image = 'Le lac recouvre les arbres. L''homme de bien se tient debout, seul, sans crainte ; s''il doit renoncer au monde, il n''en éprouve aucune amertume. Lanceur d''alerte, médecin isolé, parent qui tient tête à la famille : l''époque hors norme demande parfois d''assumer une position que personne ne partage.',
    T1_6 = 'Étendre une natte de joncs blancs pour y poser les offrandes ; aucune faute. Ce brisé, à la base de la charpente surchargée, est l''appui fragile sur lequel repose tout le poids. Déménagement d''objets précieux, opération délicate, négociation sensible : chaque précaution est justifiée.',
    T2_9 = 'Le saule sec produit des pousses ; un vieil homme prend une jeune épouse. Tout est favorable. Ce trait plein, central, s''appuie sur le brisé du bas, tendre et neuf. Une entreprise ancienne qui recrute des jeunes, un retraité qui apprend un métier : la sève repart par la racine.',
    T3_9 = 'La poutre faîtière ploie ; malheur. Ce trait plein, à une place forte, répond au brisé du sommet, trop faible pour l''aider, et refuse tout autre soutien. S''obstiner à forcer, sourd aux avis, fait céder la charpente.',
    T4_9 = 'La poutre est soutenue ; heureux. Mais si l''on compte sur d''autres motifs, humiliation. Ce trait plein, à une place souple, trouve l''équilibre : la poutre tient parce qu''elle s''appuie sur le brisé du bas. Si l''on profite de cet appui pour son intérêt propre, la honte suivra.',
    T5_9 = 'Le saule sec produit des fleurs ; une vieille femme prend un jeune mari. Ni faute ni louange. Ce trait plein se tourne vers le brisé du sommet, épuisé, au lieu de chercher appui en bas. Des fleurs sans pousses nouvelles : un rafraîchissement de façade, agréable, qui ne prépare aucun avenir.',
    T6_6 = 'Il faut traverser le gué, l''eau monte par-dessus la tête ; malheur, mais aucune faute. Le dernier brisé, tout en haut de la figure, s''engage dans une tâche qui le submerge. Sauveteur, militant, soignant en temps d''épidémie : il y a des sacrifices qu''on peut déplorer sans jamais les blâmer.'
WHERE num = 28;

-- 29 : traits, du bas vers le haut, 6 9 6 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Rien ne reste indéfiniment en surplomb ; la poutre qui cède tombe dans le vide. Après la Poutre qui ploie vient l''Abîme redoublé.',
    Connexion = 'L''eau doublée : un trait plein prisonnier entre deux traits brisés, deux fois de suite, comme un cœur solide enfermé dans le danger. Le trigramme seul désigne aussi l''oreille, le sang, la lune et le fils du milieu. Retournée, la figure reste la même ; changée entièrement, elle devient la Clarté, le feu, qui clôt avec elle le premier livre.',
    Jugement = 'Danger répété. Si l''on est sincère, le cœur passe ; agir est honoré. L''eau traverse les gouffres sans perdre sa nature, et c''est la leçon donnée au consultant : au milieu des épreuves, garder la fidélité à soi-même et continuer d''avancer, sans se figer ni se renier.',
    CommentDecision = 'Le péril redoublé est l''image même de la vie qui coule : l''eau remplit chaque creux avant de poursuivre. Les traits fermes au centre de chaque trigramme figurent la fermeté du cœur au sein du danger. Les rois et les princes en tirent aussi un usage : les obstacles naturels protègent le pays, et qui sait s''en servir tourne le péril à son avantage.',
    Image = 'L''eau arrive sans cesse et atteint son but. L''homme de bien garde une conduite constante et s''exerce à enseigner. Le mot chinois de la figure désigne aussi la répétition, l''exercice : on apprend à nager en nageant, on apprend à traverser les crises en les ayant traversées.',
    T1_6 = 'Gouffre sur gouffre, on tombe dans une fosse au fond du gouffre ; malheur. Ce brisé au plus bas de la figure n''a aucun trait ferme pour le tirer vers le haut. Une dépendance, une dette qu''on rembourse par une autre dette : chaque solution de fortune creuse un trou de plus.',
    T2_9 = 'Le gouffre est périlleux ; ne chercher que de petits gains. Trait plein au centre du trigramme inférieur, il garde la tête froide mais ne voit pas encore le bord. Un salaire partiel, une petite rentrée, une convalescence par étapes : on prend ce qui maintient à flot.',
    T3_6 = 'En avant, en arrière, gouffre sur gouffre ; danger et profondeur. On est tombé dans la fosse ; ne bougez pas. Ce brisé entre deux abîmes n''a de sol ferme d''aucun côté. Laisser décanter, ne rien signer, ne rien promettre : c''est la seule conduite sûre jusqu''à ce qu''une main se tende.',
    T4_6 = 'Une cruche de vin, un bol de riz en plus, de la vaisselle de terre ; on les passe par la fenêtre. Finalement, aucune faute. Ce brisé, juste sous le souverain, lui tend ce qu''il a par l''ouverture la plus proche. Dans une crise, un message bref, une visite sans protocole, un repas partagé à la hâte nouent les liens mieux qu''une démarche officielle.',
    T5_9 = 'L''eau ne déborde pas du gouffre ; elle monte seulement jusqu''au bord ; aucune faute. Plein et central, le souverain est encore dans l''eau, mais le niveau s''égalise. On n''a pas besoin d''un exploit : rembourser l''essentiel, guérir assez pour reprendre, sortir de l''ornière suffit pour l''instant.',
    T6_6 = 'Ligoté de cordes noires et enfermé dans un enclos d''épines ; durant trois ans on ne trouve pas la voie ; malheur. Dans l''ancienne Chine, on enfermait ainsi les condamnés pour un temps de pénitence. Au sommet de la figure, l''issue existe mais l''on s''en est éloigné ; il faudra un long temps de réparation.'
WHERE num = 29;

-- 30 : traits, du bas vers le haut, 9 6 9 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Au fond du creux, on cherche une prise. Le feu, qui ne vit qu''accroché à ce qu''il brûle, donne son nom à la figure suivante : après l''Abîme redoublé, la Clarté.',
    Connexion = 'Un trait brisé au cœur de deux traits pleins, et cela deux fois : le feu vide au centre, lumineux au-dehors. Retournée, la figure est identique ; changée, elle devient l''Abîme redoublé, avec lequel elle ferme le premier livre du Yi King.',
    Jugement = 'La persévérance est profitable, elle apporte le succès. Élever une vache est heureux. Le texte ne dit pas le bœuf mais la vache : la docilité redoublée. Carrière, relation, foi : la clarté de l''esprit grandit quand on la nourrit avec patience, sans agitation.',
    CommentDecision = 'Le commentaire énumère ce qui s''attache : le soleil et la lune au ciel, les céréales, l''herbe et les arbres à la terre. Une double clarté, attachée à ce qui est juste, transforme et accomplit le monde. Le souple, au centre de chaque trigramme, est ce qui réussit : la lumière naît d''un vide tenu fermement.',
    Image = 'La clarté s''élève deux fois. Le grand homme, par une lumière qui se perpétue, éclaire les quatre directions. Deux soleils, celui d''aujourd''hui et celui de demain : un chef d''entreprise qui forme son successeur, un parent qui transmet un savoir, font durer la lumière au-delà d''eux-mêmes.',
    T1_9 = 'Des pas qui se croisent en tous sens ; si l''on est attentif, aucune faute. Le feu naît au ras du sol et ne sait pas encore où il ira. Début de journée, début de mission, premier jour dans un poste : le sérieux de l''entrée en matière évite les malentendus.',
    T2_6 = 'Une lumière jaune ; grande chance. Souple, central et bien placé, ce trait est le cœur du feu d''en bas. Le jaune, couleur de la terre et du milieu, tempère l''éclat : un jugement pondéré, une parole ni flatteuse ni blessante, une présence chaleureuse sans excès.',
    T3_9 = 'À la lumière du soleil couchant, on ne frappe pas le pot en chantant, on gémit sur la vieillesse ; malheur. Ce trait plein est la fin du premier feu, à la jonction des deux trigrammes : un jour qui s''achève. Départ à la retraite, enfants qui quittent la maison : on peut chanter avec ce qu''on a sous la main, plutôt que de pleurer le temps perdu.',
    T4_9 = 'Son arrivée est soudaine : il flambe, il meurt, il est rejeté. Ce trait plein surgit brusquement au bas du second feu, sans s''appuyer sur le premier. Une ascension fulgurante, une passion éclatante, un succès médiatique soudain : ce qui brûle sans combustible ne laisse que des cendres.',
    T5_6 = 'Des larmes en torrents, des soupirs et des plaintes ; heureux. Souple au rang du souverain, entre deux traits pleins qui le pressent, ce trait mesure la gravité de sa position. L''affliction sincère d''un responsable devant une situation difficile l''ouvre au changement : la tristesse est ici salutaire.',
    T6_9 = 'Le roi part en campagne ; il est louable de trancher la tête du chef, en épargnant les simples partisans ; aucune faute. Au sommet de la clarté, ce trait plein voit le mal et sa source. Dans une entreprise, un club ou une famille, on corrige l''instigateur d''un désordre ; ceux qui l''ont suivi reçoivent le pardon.'
WHERE num = 30;

-- 31 : traits, du bas vers le haut, 6 6 9 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Le second livre ne commence plus par le ciel et la terre mais par deux êtres qui s''attirent. Du couple viendront la maison, la parenté, puis la cité : tout l''ordre humain procède de l''Attrait mutuel.',
    Connexion = 'Dessous, la montagne, le plus jeune fils ; dessus, le lac, la plus jeune fille : la jeunesse dans sa première émotion. Chaque trait d''en bas trouve son correspondant en haut, si bien que rien dans la figure ne reste sans écho. On la retourne, c''est la Constance ; on en change les six traits, c''est Réduire à propos.',
    Jugement = 'Succès. Il est bon de rester droit, et prendre femme porte bonheur. L''oracle parle des commencements d''un lien : coup de foudre, accord d''affaires, amitié naissante. Il se montre favorable si l''émotion est partagée et si personne ne s''en sert pour obtenir un avantage.',
    CommentDecision = 'On écrit le nom de la figure avec le signe de l''ensemble, de la totalité ; ajoutez-y le cœur et vous obtenez le mot émouvoir. L''influence vraie n''a donc pas besoin d''intention : elle se propage d''elle-même d''un être à l''autre. La montagne, immobile, offre sa stabilité ; le lac, joyeux, offre sa grâce ; de cet échange réciproque naissent les êtres, et le sage qui touche ainsi les cœurs apaise le pays.',
    Image = 'Sur le sommet, une eau calme. L''homme de bien reçoit les autres parce qu''il est vide de lui-même. Avant une rencontre importante, le consultant gagne à laisser de côté ses certitudes : on ne reçoit que dans un récipient qui n''est pas déjà plein.',
    T1_6 = 'Un frémissement dans le gros orteil. Ce brisé, tout en bas, répond au quatrième trait, le cœur : l''émotion existe, mais elle n''a atteint que l''extrémité du corps. Une envie de changer d''emploi, une attirance naissante : notez-la sans rien entreprendre.',
    T2_6 = 'Le frisson gagne le mollet ; bouger serait funeste, demeurer porte chance. Le mollet se contracte avant que la jambe ne reçoive d''ordre. Une offre d''emploi ou une déclaration qui vous emballe mérite une nuit de réflexion et un signe clair de l''autre côté.',
    T3_9 = 'Émotion dans les cuisses, qui s''agrippent à ce qu''elles suivent ; partir ainsi fait honte. Ce trait est celui de la personne qui court après chaque sollicitation. Demandez-vous d''abord ce que vous voulez, vous.',
    T4_9 = 'Ici le cœur, sans que le texte le nomme. Persévérer porte chance, et le remords disparaît ; mais si l''esprit va et vient sans repos, seuls les compagnons de pensée suivront. Le rayonnement d''une personne tient à la paix de son cœur, non à l''habileté de ses démarches.',
    T5_9 = 'L''émotion atteint la chair du dos, derrière le cœur, là où l''on ne sent presque rien ; pas de remords. Ce trait plein, au rang du souverain, est tourné vers le brisé du sommet plutôt que vers son correspondant d''en bas. Un décideur qui se protège de toute influence ne commet pas d''erreur, mais il ne touche personne : c''est un choix, non une victoire.',
    T6_6 = 'Tout se joue dans la bouche : mâchoires, joues, langue. Le lien ne tient plus qu''à la conversation. Jugez une relation sur les actes, car ici les mots tournent à vide.'
WHERE num = 31;

-- 32 : traits, du bas vers le haut, 6 9 9 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Après l''émotion de la rencontre vient la vie commune, qui doit tenir les années. La Constance fait donc suite à l''Attrait mutuel : le mariage après les fiançailles.',
    Connexion = 'En haut le tonnerre, fils aîné ; en bas le vent, fille aînée. Ce ne sont plus les jeunes gens de la figure précédente, mais un couple mûr où chacun tient son rôle. Retournée, la figure redonne l''Attrait mutuel ; tous ses traits changés donnent l''Accroissement.',
    Jugement = 'Succès sans faute ; il est profitable de persévérer et d''avoir un lieu où aller. Le texte associe la permanence et le départ : ce qui dure, c''est ce qui avance. Le consultant interroge souvent sur un travail, une union ou un traitement au long cours ; la réponse l''encourage à continuer, pourvu qu''il sache où il va.',
    CommentDecision = 'Le caractère montre un cœur et une barque entre deux rives : la permanence d''un passage toujours recommencé. Les quatre saisons se transforment et pourtant reviennent ; le soleil et la lune, tenus par le ciel, éclairent sans fin. Que l''on regarde ce qui demeure en toute chose, et l''on comprend la nature du ciel, de la terre et des êtres.',
    Image = 'Tonnerre et vent. L''homme de bien se tient debout et ne change pas de cap. Qu''il s''agisse d''un métier, d''un engagement ou d''une pratique, la question utile est : quelle est ma direction, indépendamment des remous du jour ?',
    T1_6 = 'Creuser la durée dès le premier jour ; s''y obstiner est funeste, et rien n''est favorable. Au début d''un contrat ou d''une relation, exiger des garanties définitives fait fuir l''autre. Commencez par de petits engagements que le temps confirmera.',
    T2_9 = 'Le remords disparaît. Ce trait plein se trouve à une place souple, sous un souverain souple : sa force dépasse son rang. Un employé plus compétent que son supérieur, un cadet plus capable que l''aîné : garder la position du milieu, sans déborder de son rôle, fait durer la paix.',
    T3_9 = 'Une vertu sans durée attire peut-être la honte ; l''entêtement humilie. Un jour enthousiaste, le lendemain découragé : les autres ne savent plus sur quoi compter. Se donner une règle simple et s''y tenir rend sa parole crédible.',
    T4_9 = 'Le champ est vide de gibier. Plein à une place qui demanderait de la souplesse, ce trait s''acharne là où sa correspondance avec le bas ne lui rapporte rien. Prospecter depuis des années le même marché stérile, attendre d''une relation ce qu''elle ne donnera pas : vérifiez que la chose cherchée se trouve bien là avant de redoubler d''efforts.',
    T5_6 = 'Donner de la durée à sa vertu, et la garder ferme : chance pour l''épouse, malheur pour le mari. Le texte distingue la loyauté de qui soutient et la responsabilité de qui décide. Le consultant se demande à quel titre il est engagé : fidèle exécutant ou responsable qui doit savoir changer de plan.',
    T6_6 = 'Secouer la durée sans repos : malheur. Ce trait, en haut du tonnerre, ne tient pas en place : réorganisations incessantes, projets jetés avant d''avoir mûri. Ralentissez, sinon rien ne pourra s''enraciner.'
WHERE num = 32;

-- 33 : traits, du bas vers le haut, 6 6 9 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Nul ne peut rester éternellement au même endroit ; vient le temps où il faut savoir partir. La Retraite vient donc après la Durée.',
    Connexion = 'La montagne s''élève sous le ciel, mais le ciel s''en éloigne sans cesse : le fort se retire devant ce qui monte. Deux traits souples gagnent par le bas sur quatre traits fermes. Renversée, la figure devient la Puissance du grand ; l''une recule au bon moment, l''autre avance avec force.',
    Jugement = 'Se retirer à temps permet de réussir. Dans les petites choses, une constance discrète reste utile ; les grandes actions ne sont pas de saison. Le consultant doit savoir reconnaître le moment où l''adversaire l''emporte et reculer en bon ordre, pour préserver ses forces.',
    CommentDecision = 'Deux traits brisés progressent par le bas et repoussent la force vers le haut : l''influence adverse monte. Le trait plein de la cinquième place répond encore au trait central d''en bas, ce qui laisse le temps d''un repli ordonné. Pour le consultant, reculer n''est pas fuir : c''est refuser le combat perdu d''avance pour préserver ses forces, au moment juste et non trop tard.',
    Image = 'La montagne s''élève vers le ciel qui se dérobe toujours plus haut. Face à des gens de peu, on garde ses distances, sans hostilité ni mépris affiché, mais avec une réserve qui les tient à l''écart.',
    T1_6 = 'La queue de la retraite. Vous êtes le dernier à partir, au contact de l''adversaire ; n''entreprenez rien, restez immobile, c''est la seule sécurité.',
    T2_6 = 'Attaché par une lanière de cuir de bœuf jaune, que rien ne peut rompre. Un lien de fidélité solide vous retient auprès d''une cause ou d''une personne ; tenez-y fermement.',
    T3_9 = 'Une retraite entravée. Des attaches vous empêchent de partir et cela vous met en danger ; si vous vous occupez de ceux qui dépendent de vous sans leur confier l''essentiel, la situation reste tenable.',
    T4_9 = 'Se retirer de son plein gré. La personne de caractère part le cœur léger et s''en trouve bien ; celle qui est mesquine ne sait pas s''arracher et en souffre.',
    T5_9 = 'Une retraite amicale. Partir avec courtoisie, sans rompre les liens, mais sans se laisser retenir : la fermeté de la décision porte chance.',
    T6_9 = 'Une retraite sereine et comblée. Libre de tout regret, on s''éloigne sans attache ; le détachement est complet et l''on n''a plus rien à craindre : tout devient favorable.'
WHERE num = 33;

-- 34 : traits, du bas vers le haut, 9 9 9 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Un recul ne se prolonge pas sans fin ; la force reprend vigueur et se redresse. La Puissance du grand succède ainsi à la Retraite.',
    Connexion = 'Le tonnerre gronde au-dessus du ciel : la force est en mouvement. Quatre traits fermes montent par le bas et repoussent les deux traits souples. La figure renversée est la Retraite ; l''une sait s''arrêter, l''autre doit apprendre à le faire.',
    Jugement = 'La force est grande ; elle doit rester droite pour être bénéfique. Le succès dépend moins de la puissance que de l''usage qu''on en fait. Le consultant dispose de moyens importants : qu''il vérifie que sa cause est juste avant de les employer, et qu''il sache attendre plutôt que de forcer.',
    CommentDecision = 'Quatre traits pleins ont gagné les deux tiers de la figure : la force monte et se met en mouvement, le ciel sous le tonnerre. Une telle vigueur tente d''imposer sa loi. Le consultant est en position de force ; c''est justement le moment de vérifier que son action est juste, car la puissance sans droiture se brise sur les obstacles qu''elle a provoqués.',
    Image = 'Un grondement de tonnerre au-dessus du ciel : une puissance qui impressionne. Plus on est fort, plus on doit s''astreindre aux règles communes ; celui qui ne fait aucun pas hors des convenances, alors qu''il pourrait s''en affranchir, montre une grandeur véritable et n''offre aucune prise.',
    T1_9 = 'La force n''est que dans les orteils. Vouloir avancer depuis une position aussi basse, en ne comptant que sur sa vigueur, mène à l''échec ; attendez d''être mieux placé.',
    T2_9 = 'La persévérance porte chance. Les obstacles commencent à céder ; ne vous grisez pas de ce premier succès, gardez la mesure.',
    T3_9 = 'L''homme de peu exhibe sa force ; l''homme de valeur s''en garde. Le bouc qui fonce tête baissée dans la haie s''y prend les cornes : ne forcez pas.',
    T4_9 = 'La haie s''ouvre, les cornes sont libres, la force est dans l''essieu du grand char. En avançant avec constance et sans éclat, vous franchissez les résistances ; les regrets disparaissent.',
    T5_6 = 'Perdre le bouc sans s''en apercevoir. L''humeur belliqueuse s''est dissipée sans qu''il ait fallu combattre ; vous n''avez rien à regretter.',
    T6_6 = 'Le bouc s''est jeté contre la haie et ne peut ni reculer ni avancer. L''entêtement vous a immobilisé ; reconnaître la difficulté et l''accepter ouvre une issue.'
WHERE num = 34;

-- 35 : traits, du bas vers le haut, 6 6 6 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Une force qui a repris vigueur ne peut rester immobile : elle veut s''avancer. Le Progrès fait donc suite à la Puissance du grand.',
    Connexion = 'Le soleil monte au-dessus de la terre et sa clarté s''étend. La figure renversée est la Lumière obscurcie, où le soleil s''enfonce sous la terre ; l''une est le matin, l''autre le soir.',
    Jugement = 'Un avancement rapide et honorable. Celui qui sert bien se voit récompensé largement et reçu à plusieurs reprises par ceux qui décident ; l''heure est à l''ascension et à la reconnaissance.',
    CommentDecision = 'Le soleil se lève au-dessus de la terre : la clarté monte et éclaire tout. Un trait souple occupe la cinquième place, et ceux d''en bas s''attachent docilement à cette lumière. Le consultant progresse parce qu''il met ses qualités au service d''une autorité bienveillante ; le mérite reconnu appelle le mérite.',
    Image = 'Le soleil surgit sur la terre. Chacun a en lui une clarté qu''il lui revient de faire paraître : on progresse en rendant sa propre valeur plus lumineuse, non en ternissant celle des autres.',
    T1_6 = 'Avancer et être repoussé. La confiance des autres ne vous est pas encore acquise ; restez serein et fidèle à ce qui est juste, et la situation tournera en votre faveur.',
    T2_6 = 'Avancer dans la tristesse. Vous êtes séparé de celui dont vous attendez l''appui ; persévérez, et une bénédiction viendra d''une figure maternelle, discrète et bienveillante.',
    T3_6 = 'Tous approuvent. Vous avancez avec l''accord de votre entourage, et ce soutien efface les hésitations qui vous retenaient.',
    T4_9 = 'Avancer comme un rongeur qui amasse. Accumuler dans l''ombre des biens ou des avantages mal acquis vous expose dès que vient la lumière : danger.',
    T5_6 = 'Le regret disparaît. Ne vous souciez pas trop de gagner ou de perdre : en agissant avec désintéressement, tout vous réussit.',
    T6_9 = 'Avancer en frappant des cornes. L''énergie offensive n''est légitime que pour mettre de l''ordre dans son propre domaine ; cela peut réussir malgré le risque, mais insister serait humiliant.'
WHERE num = 35;

-- 36 : traits, du bas vers le haut, 9 6 9 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Qui avance sans se garder finit par se blesser. La Lumière obscurcie vient ainsi après le Progrès.',
    Connexion = 'Le soleil est descendu sous la terre : la clarté est voilée. La figure renversée est le Progrès ; avec la Famille qui suit, elle montre que le blessé du dehors retourne à sa maison.',
    Jugement = 'La lumière est blessée, enfouie sous terre. Dans l''adversité, il faut rester ferme en soi-même, et cette fermeté intérieure est justement ce qui permet de s''en sortir.',
    CommentDecision = 'Le soleil est descendu sous la terre : la clarté est cachée et un pouvoir sombre règne. Celui qui garde la lumière doit l''abriter sous une apparence docile, pour ne pas être détruit. Le consultant se trouve dans un milieu hostile où la franchise serait une imprudence ; qu''il sache voiler ses convictions sans jamais y renoncer.',
    Image = 'La lumière est entrée dans la terre. Au milieu d''une foule, on peut tenir ses idées en réserve et paraître effacé tout en voyant clairement ; cette clarté cachée est une force.',
    T1_9 = 'La lumière blessée en plein vol, ailes repliées. On s''éloigne en hâte, sans prendre le temps de manger ; ceux qui restent ne comprennent pas et critiquent. Partez quand même.',
    T2_6 = 'Blessé à la cuisse gauche, on porte secours avec un cheval vigoureux. Le mal n''est pas mortel ; il faut agir sans tarder pour protéger les autres, et cela réussit.',
    T3_9 = 'Pendant la chasse au sud, on capture le grand chef. La source du désordre est atteinte par hasard ; ne cherchez pas pour autant à tout corriger d''un seul coup.',
    T4_6 = 'On pénètre dans le ventre gauche et l''on saisit le cœur de l''obscurité. Ayant compris les intentions véritables du pouvoir, il est temps de quitter les lieux avant le désastre.',
    T5_6 = 'La lumière voilée du prince Ki. Prisonnier d''une situation sans issue, on dissimule sa pensée tout en restant intérieurement fidèle à ses valeurs : cette constance est juste.',
    T6_6 = 'Plus de lumière, seulement l''obscurité. Le pouvoir sombre, après s''être hissé jusqu''au ciel, s''effondre dans la terre : il a épuisé ce qui le faisait briller.'
WHERE num = 36;

-- 37 : traits, du bas vers le haut, 9 6 9 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Blessé au-dehors, on rentre chez soi chercher refuge. La Famille fait suite à la Lumière obscurcie.',
    Connexion = 'Le vent sort du feu : l''influence part du foyer et se répand au-dehors. La fille aînée est en haut, la fille cadette en bas, chacune à sa juste place. Renversée, la figure devient l''Opposition : la famille unit ce que la discorde sépare.',
    Jugement = 'Dans la maison, chacun à sa place : c''est la fidélité de la femme qui la tient. La constance de celle qui garde le foyer est la base de la réussite.',
    CommentDecision = 'Les traits centraux de chaque trigramme sont à leur juste place : en bas, un trait souple au centre, la femme dans la maison ; en haut, un trait ferme au centre, l''homme au-dehors. Quand les rôles sont reconnus, la famille devient le modèle d''une société ordonnée. Le consultant doit commencer par l''harmonie de son cercle proche : c''est le fondement de toute influence plus large.',
    Image = 'Le vent sort du feu : la chaleur du foyer se répand au-dehors. Pour avoir de l''influence, les paroles doivent dire quelque chose de réel et la conduite rester la même jour après jour.',
    T1_9 = 'Une clôture bien fermée autour de la famille. Poser les règles dès le départ évite les désordres futurs ; vous n''aurez rien à regretter.',
    T2_6 = 'Ne pas suivre ses caprices, veiller aux repas. Le soin du quotidien, accompli avec constance au sein de la maison, porte chance.',
    T3_9 = 'Quand les esprits s''échauffent dans la famille. Trop de rigueur laisse des regrets, mais elle vaut mieux que le laisser-aller où les femmes et les enfants rient de tout, et qui finit dans la honte.',
    T4_6 = 'Elle est la fortune de la maison. Une bonne gestion du foyer, équilibrée et prudente, apporte une prospérité durable ; celui qui veille sur les ressources communes enrichit tout le monde.',
    T5_9 = 'Le roi se rend au milieu des siens. Celui qui dirige avec amour, non avec crainte, n''a pas d''inquiétude à avoir : chance.',
    T6_9 = 'Son œuvre inspire confiance et respect. À la fin, c''est l''exemple personnel, sincère et digne, qui maintient l''ordre dans la famille : issue heureuse.'
WHERE num = 37;

-- 38 : traits, du bas vers le haut, 9 9 6 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Quand la vie commune s''use, chacun tire de son côté. L''Opposition vient donc après la Famille.',
    Connexion = 'Le feu monte, le lac descend : deux éléments qui s''écartent. Les deux filles vivent sous le même toit mais leurs volontés ne vont pas dans le même sens. La figure renversée est la Famille ; avec l''Obstacle qui suit, elle décrit la discorde puis la difficulté qui en naît.',
    Jugement = 'Les contraires se font face. Pour les petites choses, cela peut encore bien tourner ; pour les grandes, l''accord manque. Le consultant doit se contenter de rapprochements modestes et respecter les différences, au lieu d''exiger une unité qui ne viendra pas maintenant.',
    CommentDecision = 'Le feu monte, l''eau du lac descend : leurs mouvements divergent. Deux sœurs habitent la même maison, mais leurs volontés s''écartent. Pourtant l''opposition n''exclut pas la complémentarité : le ciel et la terre sont opposés et collaborent. Le consultant doit chercher de petits terrains d''entente, sans vouloir forcer une unité qui n''existe pas encore.',
    Image = 'Le feu au-dessus, le lac au-dessous, chacun selon sa nature. On peut vivre avec les autres sans se confondre avec eux : garder son caractère propre au milieu de ce qui est commun.',
    T1_9 = 'Le regret disparaît. Ce qui s''éloigne de vous de soi-même reviendra sans qu''il faille le poursuivre ; acceptez même de rencontrer les personnes hostiles, pour éviter que la situation ne s''envenime.',
    T2_9 = 'Rencontrer son maître dans une ruelle. Les voies officielles sont bloquées ; un contact informel, presque fortuit, permet de renouer et ne comporte aucune faute.',
    T3_6 = 'La voiture est tirée en arrière, les bœufs sont arrêtés, l''homme est humilié. Tout semble contraire au départ, mais la fin sera bonne.',
    T4_9 = 'Isolé par l''opposition, on rencontre quelqu''un qui pense comme soi. Une confiance mutuelle se noue ; le danger reste présent, mais on n''a rien à se reprocher.',
    T5_6 = 'Le regret disparaît. Votre allié perce l''écorce des malentendus et vous rejoint ; aller vers lui ne peut être une erreur.',
    T6_9 = 'Isolé, on voit dans l''autre un porc couvert de boue, une voiture pleine de démons. On bande l''arc, puis on le relâche : ce n''est pas un ennemi, c''est un allié. La méfiance se dissout comme un orage qui éclate enfin, et cela porte chance.'
WHERE num = 38;

-- 39 : traits, du bas vers le haut, 6 6 9 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Des volontés qui s''opposent font naître inévitablement des empêchements. L''Obstacle succède ainsi à l''Opposition.',
    Connexion = 'L''eau sur la montagne : un danger devant, une paroi à franchir. La figure renversée est la Libération ; l''une est le moment où la route se ferme, l''autre celui où elle se rouvre.',
    Jugement = 'L''obstacle. Préférez le terrain plat et accueillant du sud-ouest aux montagnes escarpées du nord-est. Ne restez pas seul : une personne sage vous aidera à voir clair, et c''est en tenant bon que vous passerez.',
    CommentDecision = 'Devant, le gouffre de l''eau ; derrière, la montagne qui bloque : on ne peut ni avancer ni reculer. La sagesse consiste à s''arrêter devant le danger. Le consultant doit chercher de l''aide, choisir la voie de moindre résistance et utiliser l''épreuve pour renforcer son caractère, plutôt que de se heurter de front à la difficulté.',
    Image = 'Une eau qui ruisselle sur les pentes d''une montagne, arrêtée à chaque pas. Devant l''obstacle, le consultant gagne à se retourner vers lui-même avant d''accuser les circonstances : ce qu''il corrige en lui est souvent ce qui débloque la situation.',
    T1_6 = 'Partir conduit à l''obstacle, revenir vaut des éloges. Attendez le bon moment au lieu de foncer : en observant la situation avant d''agir, vous gagnerez la considération de ceux qui vous entourent.',
    T2_6 = 'Le serviteur du roi affronte obstacle sur obstacle. Il ne s''agit pas de sa faute : le devoir le pousse. Il avance malgré tout, et nul ne peut le blâmer.',
    T3_9 = 'Partir conduit à l''obstacle, alors on revient. Votre entourage a besoin de vous ; revenir auprès des vôtres est la bonne décision.',
    T4_6 = 'Partir conduit à l''obstacle, revenir permet de s''unir. Vous ne pouvez rien seul : rassemblez d''abord des alliés.',
    T5_9 = 'Au cœur des plus grands obstacles, des amis arrivent. Celui qui tient le centre, sans céder, attire les secours dont il a besoin.',
    T6_6 = 'Partir conduit à l''obstacle, revenir apporte un grand bonheur. Vous pouviez vous retirer du monde ; en revenant aider les autres, avec l''appui d''une personne avisée, vous accomplissez une grande chose.'
WHERE num = 39;

-- 40 : traits, du bas vers le haut, 6 9 6 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'On ne reste pas indéfiniment coincé : tôt ou tard, le nœud se défait. La Libération vient donc après l''Obstacle.',
    Connexion = 'Le tonnerre et la pluie éclatent : la tension accumulée se dénoue. La figure renversée est l''Obstacle ; avec la Diminution qui suit, elle montre que la délivrance demande souvent de se défaire d''un poids.',
    Jugement = 'La délivrance. Allez vers le terrain ouvert du sud-ouest. Quand tout est réglé, rien ne sert de s''agiter : revenez à la vie ordinaire. Quand il reste une affaire en suspens, réglez-la sans tarder. Dans les deux cas, la chance suit celui qui sait lequel des deux moments il vit.',
    CommentDecision = 'Le tonnerre et la pluie éclatent, la tension se résout, l''orage libère l''air. Le mouvement permet de sortir du danger. Le consultant est enfin délivré d''une difficulté ; qu''il se hâte de régler ce qui reste, puis retrouve sa vie ordinaire sans s''attarder dans l''agitation de la victoire.',
    Image = 'L''orage éclate, l''air se lave, la pluie détend la terre. Après une période de tension, le consultant gagne à passer l''éponge sur les torts subis et à ne pas poursuivre les fautes légères : la rancune prolongerait la crise qu''on vient de traverser.',
    T1_6 = 'Aucune faute. L''obstacle a cédé et le moment est calme ; restez tranquille et prenez le temps de récupérer, sans chercher à prolonger la lutte ni à régler tous les comptes.',
    T2_9 = 'À la chasse, on abat trois renards et l''on reçoit une flèche jaune. Vous débusquez ceux qui manipulent par la ruse ; la droiture et la mesure, le centre et la flèche, vous assurent le succès.',
    T3_6 = 'Porter un fardeau sur le dos et rouler en voiture. Afficher un rang qui n''est pas le vôtre attire les voleurs ; persister dans cette posture conduira à l''humiliation.',
    T4_9 = 'Délie-toi de ton gros orteil. Un attachement médiocre vous retient ; en vous en libérant, vous permettrez à de vrais amis de venir à vous.',
    T5_6 = 'Seule la personne de valeur sait se délivrer. En vous séparant intérieurement de ce qui vous entrave, vous le montrez même aux gens de peu, qui s''éloignent d''eux-mêmes.',
    T6_6 = 'Le prince tire sur un faucon perché sur un haut mur et l''abat. Il reste un dernier obstacle, placé haut ; au bon moment, avec les bons moyens, il peut être éliminé d''un seul coup.'
WHERE num = 40;

-- 41 : traits, du bas vers le haut, 9 9 6 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Dans le relâchement qui suit une délivrance, on laisse toujours filer quelque chose. La Diminution fait ainsi suite à la Libération.',
    Connexion = 'Le lac est au pied de la montagne : en s''évaporant, il humecte la montagne et l''enrichit à ses dépens. Ce qui est retiré en bas est ajouté en haut. Renversée, la figure devient l''Augmentation ; l''une et l''autre décrivent le même échange vu de deux côtés.',
    Jugement = 'Réduire, mais de bon cœur : alors le succès est grand et sans reproche. La constance est utile et l''on peut aller de l''avant. Nul besoin de grands moyens : une offrande modeste, faite avec sincérité, a autant de valeur qu''une somptueuse.',
    CommentDecision = 'Le trait plein qui manque en bas est monté au sommet : ce qui est ôté à la base profite au haut. Une telle diminution n''est juste que si elle répond au moment et qu''on l''accepte avec sincérité. Le consultant doit réduire son train, ses exigences ou ses ambitions ; la simplicité n''est pas une honte quand le cœur est vrai, et elle prépare un nouvel essor.',
    Image = 'Au pied de la montagne, le lac s''évapore et nourrit ses pentes. Celui qui se gouverne lui-même retranche d''abord sa colère et ses désirs : ce qu''il perd en emportement, il le gagne en hauteur.',
    T1_9 = 'Une fois son travail terminé, partir vite. Aider les autres est juste, mais demandez-vous jusqu''où vous pouvez vous dépenser sans vous vider, et jusqu''où ils peuvent recevoir.',
    T2_9 = 'La constance est favorable, se précipiter serait fâcheux. On peut servir sans se diminuer : garder sa dignité est aussi une façon d''enrichir celui qu''on sert.',
    T3_6 = 'Un groupe de trois finit par en écarter un, alors que celui qui part seul se trouve un compagnon. Une relation à trois engendre la jalousie ; la solitude, elle, appelle la rencontre.',
    T4_6 = 'Diminuer ses défauts. En corrigeant ce qui éloigne les autres, vous leur permettez de venir vers vous avec joie ; c''est sans reproche.',
    T5_6 = 'Quelqu''un l''enrichit, et dix paires de tortues ne pourraient s''y opposer. La chance arrive d''elle-même, comme décidée par le destin ; acceptez-la, elle est très favorable.',
    T6_9 = 'Enrichir sans rien retrancher à personne. Celui qui donne sans appauvrir quiconque gagne des collaborateurs dévoués bien au-delà de sa maison : tout lui est favorable.'
WHERE num = 41;

-- 42 : traits, du bas vers le haut, 9 6 6 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Ce que l''on a diminué jusqu''au bout commence à se reconstituer. L''Augmentation prend donc la relève de la Diminution.',
    Connexion = 'Le vent et le tonnerre se renforcent l''un l''autre. Ce qui est pris en haut est donné en bas : le trait ferme du trigramme supérieur est descendu au commencement. La figure renversée est la Diminution ; avec la Percée qui suit, elle montre que l''augmentation, à son comble, exige une rupture.',
    Jugement = 'L''accroissement. Il est bon d''avoir un but et de tenter une grande traversée : le moment porte les entreprises. Le consultant est soutenu par les circonstances ; qu''il agisse sans tarder, car une telle faveur ne dure pas, et qu''il en fasse profiter ceux qui l''entourent.',
    CommentDecision = 'Le trait plein du haut est descendu en bas : ce que le sommet se retire à lui-même enrichit la base, et tout le monde s''en réjouit. Le vent pénètre, le tonnerre met en mouvement ; leur action conjuguée fait croître comme le printemps. Le consultant vit une période d''augmentation ; qu''il l''utilise sans tarder, en veillant à ce que le profit soit partagé.',
    Image = 'Le vent et le tonnerre s''excitent l''un l''autre et leur force grandit. Le consultant s''enrichit de la même façon : dès qu''il voit une qualité chez autrui, il l''adopte ; dès qu''il voit un défaut en lui, il s''en défait, sans attendre que l''occasion passe.',
    T1_9 = 'Le moment est propice à une grande œuvre. Vous recevez un soutien inespéré ; utilisez-le pour accomplir quelque chose d''important et de désintéressé, et vous ne serez pas blâmé.',
    T2_6 = 'Quelqu''un l''enrichit, et dix paires de tortues n''y changeraient rien. La faveur vient d''en haut ; restez constant, et même le souverain vous présentera comme digne d''être béni.',
    T3_6 = 'On est enrichi par des événements malheureux. Une épreuve vous fait grandir ; si vous agissez avec droiture, sans cacher vos intentions, et rendez compte à votre supérieur, vous ne serez pas critiqué.',
    T4_6 = 'Marcher au centre et conseiller le prince, qui suit l''avis. Un intermédiaire loyal peut accomplir de grandes choses, même déplacer une capitale, s''il agit pour le bien commun.',
    T5_9 = 'Un cœur bienveillant, sans rien demander en retour. La générosité sincère est reconnue par tous comme une vertu ; elle apporte un très grand bonheur.',
    T6_9 = 'Ne rien partager et se voir attaqué. Celui qui ne pense qu''à augmenter son propre bien s''isole et s''attire des coups ; un cœur inconstant est voué à l''échec.'
WHERE num = 42;

-- 43 : traits, du bas vers le haut, 9 9 9 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Une croissance qui ne s''arrête jamais finit par faire céder ce qui la retient. La Percée vient ainsi après l''Augmentation.',
    Connexion = 'Le lac est monté au-dessus du ciel : la masse d''eau amassée va crever. Cinq traits fermes montent contre un seul trait souple, au sommet, qu''ils vont déloger. Renversée, la figure devient la Rencontre, où le souple reparaît en bas. L''une chasse l''ombre, l''autre la voit revenir.',
    Jugement = 'Il faut percer. L''affaire doit être portée au grand jour, devant ceux qui ont autorité, avec une franchise qui accepte le risque. Commencez par convaincre votre propre camp ; ne cherchez pas la solution dans la force, mais continuez d''avancer.',
    CommentDecision = 'Cinq traits pleins poussent vers un seul trait brisé au sommet : le dernier obstacle doit céder. La résolution est nécessaire, mais elle doit rester paisible, faite de fermeté et de joie. Le consultant doit dénoncer publiquement ce qui ne va pas, sans violence et sans rancune, car combattre le mal par ses propres armes le renforcerait.',
    Image = 'L''eau du lac est montée jusqu''au ciel : l''orage va éclater. Plutôt que de se reposer sur sa position, on répand ses ressources vers le bas avant qu''elles ne se déversent d''elles-mêmes.',
    T1_9 = 'La force est dans les orteils qui avancent. Se lancer dès le début au-delà de ses moyens mène à l''erreur ; mesurez bien vos capacités.',
    T2_9 = 'Un cri d''alarme, des armes la nuit. Comme on a prévu le danger, l''attaque nocturne n''inquiète pas ; la vigilance protège.',
    T3_9 = 'La force se lit sur le visage, c''est dangereux. L''homme résolu marche seul sous la pluie, mouillé et mal vu ; il paraît pactiser, mais il ne se trompe pas.',
    T4_9 = 'Les cuisses écorchées, la marche pénible. Laissez-vous guider au lieu de vous obstiner, et le regret disparaîtra ; mais on vous donnera ce conseil, et vous risquez de ne pas l''écouter.',
    T5_9 = 'Arracher résolument les mauvaises herbes. Elles repoussent sans cesse, il faut de la constance ; en restant au centre, vous n''aurez rien à vous reprocher.',
    T6_6 = 'Pas de cri d''alarme. Le mal semble vaincu et l''on relâche la vigilance ; c''est précisément alors qu''il revient : issue funeste.'
WHERE num = 43;

-- 44 : traits, du bas vers le haut, 6 9 9 9 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Celui qui a fait sauter un obstacle se trouve aussitôt en face de ce qui était caché derrière. La Rencontre fait donc suite à la Percée.',
    Connexion = 'Le vent souffle sous le ciel et touche toutes choses. Un trait souple entre par le bas sous cinq traits fermes : le principe obscur reparaît au moment où la lumière semblait tout occuper. La figure renversée est la Percée ; elle correspond au solstice d''été, quand le jour commence à décroître.',
    Jugement = 'Une rencontre inattendue avec une force faible qui s''avance. Ce qui se présente avec séduction cherche à prendre l''ascendant : ne vous liez pas durablement à ce qui paraît anodin mais gagnera du terrain.',
    CommentDecision = 'Un trait brisé surgit en bas, sous cinq traits pleins : l''élément obscur fait son retour, discret, séduisant. Mais la rencontre du ciel et de la terre fait aussi vivre les êtres. Pour le consultant, il faut accueillir les rencontres avec lucidité : profiter de ce qui est bon, mais ne pas laisser une influence douteuse prendre pied.',
    Image = 'Un vent qui court sous toute l''étendue du ciel et atteint chaque recoin. Celui qui a la charge d''un groupe fait connaître ses décisions partout, clairement et en personne, afin que les influences cachées n''aient pas le temps de s''installer à sa place.',
    T1_6 = 'Freiner avec un sabot de bronze. Arrêtez le mouvement dès son début, quand il est encore maîtrisable ; sinon, le cochon maigre qui piaffe finira par tout ravager.',
    T2_9 = 'Il y a du poisson dans le réservoir. Vous tenez l''élément dangereux sous contrôle ; ne le laissez pas atteindre les autres, gardez-le pour vous.',
    T3_9 = 'Les cuisses écorchées, la marche pénible. Vous êtes tenté mais empêché de céder ; cela est pénible mais vous protège : pas de faute grave si vous restez lucide.',
    T4_9 = 'Pas de poisson dans le réservoir. Vous avez négligé les gens qui dépendent de vous et ils se sont éloignés ; cela tournera mal.',
    T5_9 = 'Un melon recouvert de feuilles de saule. Celui qui protège les faibles sans les écraser, et cache ses qualités, reçoit ce qui semble tomber du ciel.',
    T6_9 = 'On rencontre avec les cornes. Vous repoussez brutalement ceux qui viennent à vous ; cette raideur vous isole, c''est humiliant, mais on ne peut vous le reprocher.'
WHERE num = 44;

-- 45 : traits, du bas vers le haut, 6 6 6 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Les êtres qui se rencontrent finissent par se grouper. Le Rassemblement vient ainsi après la Rencontre.',
    Connexion = 'Le lac s''élève au-dessus de la terre : l''eau s''y assemble. Deux traits fermes, à la quatrième et à la cinquième place, réunissent autour d''eux les traits souples. Renversée, la figure devient la Poussée vers le haut : l''une rassemble, l''autre élève.',
    Jugement = 'Le rassemblement réussit. Il se fait autour d''un lieu ou d''une valeur qui inspire le respect, sous la conduite d''une personne éclairée ; la constance y est utile, une générosité sans calcul aussi, et le moment est bon pour entreprendre.',
    CommentDecision = 'L''eau du lac se rassemble au-dessus de la terre : les gens se réunissent autour d''un centre. Le trait plein de la cinquième place en est le pivot. Un tel rassemblement réclame un chef éclairé, une valeur commune et une certaine générosité. Le consultant peut fédérer, mais doit aussi prévoir les conflits que toute foule fait naître.',
    Image = 'Un lac grossi au-dessus de la plaine, prêt à déborder. Là où beaucoup de gens et de biens se rassemblent, les heurts et les convoitises suivent ; le consultant prévoit l''imprévu et tient prêts les moyens d''y répondre.',
    T1_6 = 'Une sincérité qui ne va pas jusqu''au bout. On hésite entre désordre et union ; appelez à l''aide, une poignée de main suffira à retrouver le sourire. Ne vous inquiétez pas, allez-y.',
    T2_6 = 'Se laisser attirer. Quelqu''un vous entraîne vers le groupe ; laissez-vous faire. Avec sincérité, une offrande modeste suffit : le geste compte plus que la valeur.',
    T3_6 = 'Un rassemblement accompagné de soupirs. Vous n''arrivez pas à vous intégrer ; rejoignez quelqu''un du groupe, quitte à éprouver une légère gêne.',
    T4_9 = 'Un grand bonheur, sans faute. Vous travaillez à unir les autres pour le compte d''un chef ; l''œuvre réussit, et elle reste irréprochable si vous n''en tirez pas gloire.',
    T5_9 = 'Réunir les gens autour de sa position. On vous suit pour votre rang plus que pour vous-même ; une constance longue finira par gagner leur confiance, et le regret disparaîtra.',
    T6_6 = 'Soupirs et larmes. On voulait s''unir et l''on a été repoussé ; cette détresse sincère touche les autres, et vous n''avez rien à vous reprocher.'
WHERE num = 45;

-- 46 : traits, du bas vers le haut, 6 9 9 6 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Ce qui est rassemblé prend de la hauteur et s''élève. La Poussée vers le haut suit donc le Rassemblement.',
    Connexion = 'Le bois pousse au milieu de la terre : la plante croît sans hâte, en contournant les obstacles. La figure renversée est le Rassemblement ; avec l''Accablement qui suit, elle avertit que celui qui monte sans arrêt finit par s''épuiser.',
    Jugement = 'Une montée sûre et très réussie. Rencontrez sans crainte une personne d''influence ; partir vers le sud, vers la lumière, porte chance. Le consultant avance grâce à l''effort patient et à la modestie, et ceux qui sont au-dessus de lui lui ouvrent la route.',
    CommentDecision = 'Le bois pousse à travers la terre : la montée est lente, patiente, mais irrésistible. Le trait plein central d''en bas est soutenu par le trait souple de la cinquième place, qui lui ouvre le chemin. Le consultant progresse par l''effort quotidien, sans brutalité ; il doit prendre des contacts en haut et agir sans peur, car les circonstances le soutiennent.',
    Image = 'Une pousse qui perce la terre et devient un arbre. Le consultant ne cherche pas le grand saut : il ajoute chaque jour un geste juste au précédent, et c''est l''accumulation patiente de ces petits pas qui finit par l''élever haut.',
    T1_6 = 'Une montée accueillie avec confiance. Ceux qui sont au-dessus vous ouvrent la voie et vous accueillent volontiers ; votre avancée est heureuse, car elle répond à une attente.',
    T2_9 = 'La sincérité suffit, même avec une petite offrande. Vos moyens sont limités, mais votre bonne foi est reconnue ; vous n''encourez pas de reproche.',
    T3_9 = 'On entre dans une ville vide. Rien ne s''oppose à votre progression, ce qui est surprenant ; avancez, mais sans être naïf sur cette facilité.',
    T4_6 = 'Le roi fait une offrande sur le mont K''i. Vous êtes introduit dans un cercle élevé ; votre rôle est honorable et vous porte chance.',
    T5_6 = 'Monter marche après marche. La constance vous mène au sommet, sans raccourci ; cette progression méthodique est heureuse.',
    T6_6 = 'Monter dans l''obscurité. Vous avancez sans voir où vous allez ; continuez seulement à condition de rester lucide et fidèle à vos principes, sinon arrêtez-vous.'
WHERE num = 46;

-- 47 : traits, du bas vers le haut, 6 9 6 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Une ascension sans répit épuise les forces. L''Accablement vient ainsi après la Poussée vers le haut.',
    Connexion = 'Le lac est au-dessus, l''eau au-dessous : l''eau s''est écoulée et le lac est à sec. Les traits fermes sont cernés par les souples, comme l''homme de valeur enfermé par des gens médiocres. Renversée, la figure devient le Puits ; l''un est l''épuisement, l''autre la source qui ne tarit pas.',
    Jugement = 'L''épuisement. On peut encore réussir si l''on reste constant ; la personne de valeur y trouve même sa chance. Mais les paroles ne sont pas entendues : ce n''est pas le moment de plaider sa cause.',
    CommentDecision = 'L''eau s''est écoulée sous le lac, qui reste à sec : les ressources manquent. Les traits pleins sont entourés et comme pris au piège par les traits brisés. Pourtant, celui qui garde sa sérénité dans la gêne ne perd pas la réussite intérieure. Le consultant doit agir plutôt que parler, car on ne le croira pas, et garder confiance en sa propre voie.',
    Image = 'Le lac s''est vidé de son eau. Dans ce dénuement, celui qui a du caractère engage toute sa personne pour rester fidèle à ce qu''il veut, même au risque de tout perdre.',
    T1_6 = 'Assis sous un arbre nu, perdu dans une vallée obscure. Le découragement vous enferme ; vous risquez de ne plus voir personne pendant longtemps si vous ne réagissez pas.',
    T2_9 = 'Oppressé même au milieu du vin et de la nourriture. L''ennui intérieur persiste malgré l''abondance ; un appel vient d''en haut, répondez-y avec recueillement, mais n''agissez pas seul.',
    T3_6 = 'Bloqué par une pierre, appuyé sur des ronces. Vous vous cognez à des obstacles qui ne cèdent pas et vous appuyez sur ce qui blesse ; même chez vous, vous ne retrouvez pas de soutien : issue sombre.',
    T4_9 = 'Il arrive très lentement, gêné dans sa voiture dorée. Le secours est retardé par le confort et les conventions ; c''est humiliant, mais cela finira bien.',
    T5_9 = 'Le nez et les pieds tranchés, oppressé par les dignitaires. L''épreuve vient d''en haut comme d''en bas ; la joie revient lentement, si vous gardez votre foi et votre recueillement.',
    T6_6 = 'Entravé par des lianes, vacillant. Vous vous dites que tout mouvement est voué au regret ; mais si vous reconnaissez vos torts et vous décidez à partir, vous retrouvez la chance.'
WHERE num = 47;

-- 48 : traits, du bas vers le haut, 6 9 9 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Celui qui s''est épuisé en montant redescend vers ce qui est en bas, à la source. Le Puits fait donc suite à l''Accablement.',
    Connexion = 'Le bois plonge dans l''eau et la remonte, comme le seau qui puise : la nourriture vient d''en bas. La figure renversée est l''Accablement ; avec la Révolution qui suit, elle apprend qu''un puits négligé doit un jour être renouvelé.',
    Jugement = 'Le puits. Les maisons changent de place, la source reste. Elle ne s''épuise pas et ne déborde pas, et chacun vient y puiser à son tour. Encore faut-il que la corde descende assez bas et que le seau ne soit pas fêlé : sinon, tout l''effort est perdu.',
    CommentDecision = 'Le bois descend dans l''eau pour la remonter : la figure représente le seau qui puise. Le puits ne change pas, c''est ce qui en fait la valeur : il nourrit tous ceux qui viennent. Le consultant doit se demander s''il a accès à la source profonde, ses ressources, sa culture, sa nature, et si ses moyens sont à la hauteur pour en tirer profit.',
    Image = 'L''eau s''élève au-dessus du bois, comme la sève monte dans la plante. Celui qui organise une communauté encourage le travail de chacun et incite les gens à s''aider les uns les autres.',
    T1_6 = 'On ne boit pas la boue du puits ; le vieux puits n''attire même plus les animaux. Des compétences laissées à l''abandon deviennent inutilisables ; il est temps de les remettre à jour.',
    T2_9 = 'Dans le trou d''eau, on attrape des petits poissons ; la cruche fuit. Vos talents sont gâchés dans des tâches mineures ; les outils de transmission font défaut.',
    T3_9 = 'Le puits est nettoyé, mais personne n''y boit. Votre valeur est disponible et pourtant ignorée, ce qui attriste ; un responsable avisé saurait en faire profiter tout le monde.',
    T4_6 = 'On consolide le puits avec des pierres. Vous vous consacrez à remettre en ordre votre propre fonctionnement ; ce travail n''est pas visible, mais il est indispensable et sans reproche.',
    T5_9 = 'L''eau du puits est fraîche et pure ; on en boit. Vos qualités sont excellentes ; encore faut-il qu''elles soient mises à profit pour qu''elles aient du sens.',
    T6_6 = 'On puise sans fermer le puits. La source est ouverte à tous, sans restriction ; une générosité fiable apporte le plus grand bonheur.'
WHERE num = 48;

-- 49 : traits, du bas vers le haut, 9 6 9 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Un puits qu''on ne cure pas devient boueux ; il faut de temps en temps le refaire à neuf. La Révolution, le renouvellement en profondeur, vient donc après le Puits.',
    Connexion = 'Le feu est au-dessous du lac : l''eau éteint le feu, le feu fait bouillir l''eau, et l''un doit transformer l''autre. Les deux filles cadettes habitent ensemble sans s''accorder. Renversée, la figure devient le Chaudron : l''une abolit l''ancien, l''autre établit le nouveau.',
    Jugement = 'Le changement radical. Il n''est cru qu''une fois son jour venu ; alors il réussit pleinement, à condition de rester droit, et le regret s''efface.',
    CommentDecision = 'Le feu est sous le lac : chacun cherche à détruire l''autre, comme deux sœurs qui ne peuvent vivre ensemble. Cette tension appelle une transformation profonde. Mais un bouleversement n''est légitime que s''il répond à une nécessité réelle, au bon moment, et s''il gagne la confiance des gens. Le consultant doit préparer le changement, attendre qu''il soit compris, puis l''accomplir avec droiture.',
    Image = 'Le feu couve au fond du lac : les saisons tournent et se transforment. Pour accompagner les changements, on établit un calendrier clair qui permet à chacun de savoir où l''on en est.',
    T1_9 = 'Enveloppé dans la peau d''un bœuf jaune. Il est trop tôt pour bouger ; retenez-vous fermement et attendez que la situation soit mûre.',
    T2_6 = 'Quand le jour est venu, on peut changer. Les conditions sont réunies et l''appui existe ; engagez la transformation, c''est favorable et sans faute.',
    T3_9 = 'Aller trop vite mène à l''échec, mais s''entêter sans agir est aussi dangereux. Quand on a discuté trois fois du changement et vérifié son bien-fondé, on peut le conduire : on sera suivi.',
    T4_9 = 'Le regret disparaît, la confiance est là. Changer les règles et les institutions porte chance, parce que ce changement repose sur une conviction partagée.',
    T5_9 = 'Le grand homme change comme le tigre qui mue. Sa transformation est si évidente que chacun lui fait confiance avant même d''avoir interrogé l''oracle.',
    T6_6 = 'L''homme de valeur change comme la panthère, la personne commune ne fait que changer de visage. Le grand changement est accompli ; ne poussez pas plus loin, consolidez ce qui a été obtenu.'
WHERE num = 49;

-- 50 : traits, du bas vers le haut, 6 9 9 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Pour changer la nature des choses, rien ne vaut la cuisson, qui transforme le cru en nourriture. Le Chaudron succède ainsi à la Révolution, comme l''œuvre nouvelle succède au bouleversement.',
    Connexion = 'La figure dessine un chaudron : le trait brisé du bas en est les pieds, les traits fermes le ventre, le trait brisé de la cinquième place les oreilles, le trait ferme du haut l''anneau de portage. Le bois nourrit le feu. Renversée, la figure devient la Révolution : après l''abolition de l''ancien, on fonde le nouveau.',
    Jugement = 'Le chaudron : une très grande chance et un succès. La figure annonce ce qui nourrit durablement et ce qui se transforme pour un usage plus élevé. Le consultant est appelé à mettre ses talents au service d''une œuvre qui le dépasse ; c''est dans ce don qu''il trouvera sa place.',
    CommentDecision = 'Le trait brisé du bas fait les pieds, les traits pleins le ventre, le trait brisé de la cinquième place les anses et le trait plein du sommet l''anneau : la figure dessine l''ustensile entier. Le bois attise le feu et cuit ce que l''on offre. Pour le consultant, c''est le moment de mettre ses talents au service de quelque chose de plus grand, de nourrir les personnes de valeur et de se laisser transformer par cette tâche.',
    Image = 'Une flamme qui brûle sur le bois qui la nourrit, sous le récipient qu''elle chauffe. Le consultant doit d''abord trouver la place qui lui revient et s''y tenir avec tenue et sérieux ; c''est en rendant sa position juste et stable qu''il donne une forme durable à ce qu''il est appelé à accomplir.',
    T1_6 = 'Le chaudron renversé, les pieds en l''air. C''est l''occasion de le vider de ses restes ; une situation humble ou peu honorable peut servir à purifier et à repartir, sans que personne ait à en rougir.',
    T2_9 = 'Le chaudron est plein. Des collègues vous envient et vous surveillent, mais ils ne peuvent rien contre vous tant que vous restez concentré sur votre tâche.',
    T3_9 = 'Les poignées du chaudron sont changées, on ne peut plus le soulever. Vos qualités restent inemployées et le bon plat n''est pas mangé ; mais la pluie viendra, les malentendus se dissiperont et tout finira bien.',
    T4_9 = 'Les pieds du chaudron se brisent, le repas du prince se renverse. Celui qui accepte une charge trop lourde pour lui et confie l''essentiel à des incapables en subit la honte.',
    T5_6 = 'Des anses jaunes, un anneau d''or. Une position centrale tenue avec modestie permet d''attirer des collaborateurs solides ; la constance y est favorable.',
    T6_9 = 'Un anneau de jade. Dureté et douceur se marient parfaitement ; le résultat est remarquable, tout est favorable. L''autorité exercée avec bienveillance assure un grand succès à l''œuvre entière.'
WHERE num = 50;

-- 51 : traits, du bas vers le haut, 9 6 6 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'La garde des récipients sacrés revient au fils aîné, et le fils aîné, parmi les trigrammes, c''est le tonnerre. L''Éveilleur vient donc après le Chaudron.',
    Connexion = 'Le tonnerre redoublé : une secousse suit une secousse. Dans chaque trigramme, un trait ferme surgit sous deux traits souples. Renversée, la figure devient l''Immobilisation, la montagne : l''une met en mouvement, l''autre arrête.',
    Jugement = 'Le tonnerre éclate et l''on tremble, puis l''on rit. Le fracas se fait entendre à la ronde, mais celui qui tient la coupe de l''offrande n''en renverse pas une goutte : son sang-froid le protège.',
    CommentDecision = 'Un trait plein s''avance sous deux traits brisés, deux fois de suite : l''énergie surgit avec violence. Ce qui effraie d''abord devient ensuite une source de vigilance et de joie. Le consultant subit un choc ; s''il sait rester calme, en prenant la peur comme un avertissement plutôt que comme une défaite, il sortira grandi de l''épreuve.',
    Image = 'Le tonnerre roule et roule encore. Devant l''ébranlement, on se met en ordre : on examine sa conduite, on corrige ce qui doit l''être, et la peur devient prudence.',
    T1_9 = 'Le choc arrive, on s''effraie, puis l''on rit. Celui qui a eu peur à temps a pris les devants ; l''émotion se transforme en soulagement : heureux.',
    T2_6 = 'Le choc met en danger, on perd ses biens. Mettez-vous à l''abri sur les hauteurs et laissez aller ce qui est perdu : cela reviendra de soi-même après un cycle complet.',
    T3_6 = 'Le choc laisse désemparé. Si cette secousse vous pousse à agir, vous éviterez le malheur ; ne vous laissez pas paralyser.',
    T4_9 = 'Le choc s''enlise dans la boue. L''énergie ne trouve pas d''issue ; on reste pris dans l''inertie, incapable de tirer parti de l''événement.',
    T5_6 = 'Les chocs vont et viennent, le danger persiste. Gardez le centre : rien n''est perdu, et il reste des choses importantes à accomplir.',
    T6_6 = 'Le choc fait perdre la tête, le regard s''égare. Ne vous lancez pas dans l''action, ce serait funeste ; si vous vous retirez avant que la tempête ne vous touche, vous éviterez la faute, même si votre entourage vous critique.'
WHERE num = 51;

-- 52 : traits, du bas vers le haut, 6 6 9 6 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Ce qui est en mouvement doit un jour s''arrêter. L''Immobilisation succède ainsi à l''Éveilleur.',
    Connexion = 'La montagne redoublée : une immobilité qui repose sur une immobilité. Dans chaque trigramme, un trait ferme domine deux traits souples et les arrête. La figure renversée est l''Éveilleur ; avec le Progrès pas à pas qui suit, elle montre que le repos bien compris prépare la marche.',
    Jugement = 'Immobiliser son dos jusqu''à oublier son corps, traverser la cour sans voir les gens qui s''y trouvent. Cette immobilité intérieure, détachée des sollicitations, ne comporte aucune faute.',
    CommentDecision = 'Un trait plein posé sur deux traits brisés, redoublé : la montagne arrêtée sur elle-même. Le calme vrai consiste à s''arrêter quand il faut s''arrêter et à bouger quand il faut bouger, sans que l''esprit soit troublé. Pour le consultant, le temps est à l''apaisement : cesser de réagir à chaque sollicitation, laisser les désirs se taire, et agir seulement à partir de ce repos.',
    Image = 'Deux montagnes côte à côte, sans un mouvement. Le consultant apaise son esprit en refusant de s''occuper de ce qui n''est pas de son ressort ; les pensées qui restent à leur place cessent de s''agiter, et le calme revient.',
    T1_6 = 'Arrêter ses orteils. Avant même d''avoir commencé à bouger, on se retient ; une constance patiente protège de l''erreur.',
    T2_6 = 'Arrêter ses mollets. On ne peut empêcher la personne que l''on suit de se précipiter, et l''on en garde le cœur lourd : on est entraîné malgré soi.',
    T3_9 = 'Arrêter ses hanches, raidir ses reins. Imposer l''immobilité par la force provoque une tension dangereuse ; le calme forcé étouffe le cœur.',
    T4_6 = 'Arrêter son tronc. On apaise son propre corps et ses désirs, sans encore pouvoir apaiser les autres ; ce retour sur soi est juste et prépare une influence plus large.',
    T5_6 = 'Arrêter ses mâchoires. Les paroles deviennent mesurées et ordonnées ; on ne dit plus rien qu''on regrettera ensuite. Parler moins, mais à propos, évite bien des conflits.',
    T6_9 = 'Un arrêt plein de grandeur. Celui qui a trouvé le calme au plus profond de lui rayonne la sérénité : issue très favorable.'
WHERE num = 52;

-- 53 : traits, du bas vers le haut, 6 6 9 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'L''arrêt ne dure pas non plus : les choses se remettent en marche, mais cette fois à pas mesurés. Le Progrès pas à pas vient donc après l''Immobilisation.',
    Connexion = 'Un arbre pousse sur la montagne : il grandit lentement et s''enracine. La jeune fille va vers son époux selon les rites, étape après étape. Renversée, la figure devient l''Épousée, où le mariage se fait sans ce lent cheminement.',
    Jugement = 'La progression graduelle. Comme une jeune fille que l''on marie selon les usages, chaque étape se fait en son temps : c''est heureux, et la constance est favorable.',
    CommentDecision = 'Un arbre pousse sur une montagne : il grandit lentement mais durablement. Les traits de la deuxième à la cinquième place sont chacun à leur juste place, signe d''une évolution ordonnée. Le consultant doit accepter la lenteur, respecter les formes et les étapes ; ce qui se construit trop vite ne tient pas, ce qui se construit pas à pas s''enracine.',
    Image = 'Un arbre sur la montagne, exposé à tous les vents, grandit lentement. L''influence d''une personne sur son milieu s''exerce de même : par la patience et la dignité de sa conduite, qui améliore peu à peu les mœurs.',
    T1_6 = 'L''oie sauvage gagne la berge par étapes. Le jeune qui débute est critiqué et se sent en danger ; mais sa prudence le préserve de toute faute.',
    T2_6 = 'L''oie s''approche du rocher. Une position sûre est atteinte ; on peut partager repas et boisson dans la paix : heureux.',
    T3_9 = 'L''oie s''approche du plateau. Partir à l''aventure loin des siens fait avorter ce qui était en gestation : vouloir aller trop loin est funeste. Il vaut mieux défendre sa position contre les menaces.',
    T4_6 = 'L''oie s''approche d''un arbre et trouve peut-être une branche plate. Elle n''est pas à son aise, mais elle s''adapte : un refuge provisoire suffit pour l''instant.',
    T5_9 = 'L''oie s''approche du sommet. La réussite isole et l''on semble stérile pendant des années ; mais à la fin rien ne peut empêcher l''union juste.',
    T6_9 = 'L''oie s''approche des hauteurs lointaines. Ses plumes servent d''ornement pour la danse rituelle : une vie accomplie devient un exemple pour tous.'
WHERE num = 53;

-- 54 : traits, du bas vers le haut, 9 9 6 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Une avancée doit finir par trouver où se poser. L''Épousée, la jeune femme qui entre dans une autre maison, fait ainsi suite au Progrès pas à pas.',
    Connexion = 'Le tonnerre sur le lac : l''aîné se meut, la cadette le suit avec joie. La jeune fille prend place comme épouse secondaire, sans l''autorité de la première. La figure renversée est le Progrès pas à pas ; l''un suit les rites lentement, l''autre répond à l''attrait du moment.',
    Jugement = 'La jeune mariée dans une position subalterne. Toute entreprise ambitieuse serait néfaste ; rien n''est favorable. Le consultant se trouve dans une relation ou une fonction où il n''a pas de véritable poids ; qu''il agisse avec tact et discrétion, en pensant aux conséquences à long terme.',
    CommentDecision = 'Le tonnerre agite le lac : le désir mène le mouvement, la jeune fille suit l''homme d''âge mûr. Une relation qui commence par l''attraction et non par le respect des formes laisse celui qui entre dans une telle union sans réelle position. Le consultant doit prendre conscience de la fragilité de sa place, se comporter avec discrétion et penser à la fin des choses plutôt qu''à la satisfaction immédiate.',
    Image = 'Le tonnerre au-dessus du lac, dont il fait frissonner les eaux. Pour éviter les erreurs, on pense à la fin dès le début : ce qui est passager se juge à la lumière de ce qui dure.',
    T1_9 = 'La jeune mariée entre comme seconde épouse. Le boiteux peut quand même marcher ; dans une position secondaire, on peut agir avec dignité et réussir.',
    T2_9 = 'Le borgne peut encore voir. Une personne seule, déçue par son partenaire, reste fidèle à ses valeurs ; cette constance est juste.',
    T3_6 = 'La jeune mariée en servante, qui devient seconde épouse. Accepter une position indigne par désir de réussir vous diminue ; mieux vaut attendre.',
    T4_9 = 'La jeune mariée laisse passer l''heure. Elle prend son temps et refuse une union qui ne lui convient pas ; le mariage tardif viendra en son temps.',
    T5_6 = 'Le souverain marie sa fille, plus simplement vêtue que sa servante. La vraie noblesse ne cherche pas l''éclat ; la lune est presque pleine, c''est heureux.',
    T6_6 = 'Une corbeille sans fruits, un sacrifice sans une goutte de sang. Les rites se font sans cœur et sans contenu ; rien n''est favorable dans une union vidée de sens.'
WHERE num = 54;

-- 55 : traits, du bas vers le haut, 9 6 9 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Qui a trouvé où s''établir peut s''agrandir. L''Abondance, qui est la grandeur à son comble, vient donc après l''Épousée.',
    Connexion = 'Le tonnerre et l''éclair arrivent ensemble : le mouvement et la clarté s''unissent au plus haut point. La figure renversée est le Voyageur ; l''une est la plénitude qui rassemble tout, l''autre l''homme qui a perdu sa demeure.',
    Jugement = 'L''abondance. Le succès est à son comble, et celui qui dirige l''atteint. La tristesse n''est pas de mise devant le déclin qui suivra : rayonnez comme le soleil au plus haut de sa course, qui éclaire tout sans réserve.',
    CommentDecision = 'La clarté du feu se joint au mouvement du tonnerre : tout est au zénith, riche, éclatant. Mais le soleil de midi commence déjà à décliner, la lune pleine à décroître. Le consultant est au sommet de sa période ; plutôt que de craindre la suite, qu''il utilise ce moment pour faire ce qui doit l''être, avec générosité, car cette clarté ne durera pas.',
    Image = 'L''éclair et le tonnerre frappent au même moment : la vue et la force réunies. Au sommet d''une période, le consultant tranche ce qui attend une décision et règle les différends, car la clarté nécessaire pour bien juger ne durera pas.',
    T1_9 = 'On rencontre celui qui vous correspond. Vous êtes égaux ; passer dix jours ensemble ne pose pas de problème, et aller à sa rencontre est apprécié.',
    T2_6 = 'Le rideau est si épais qu''on voit les étoiles en plein midi. Votre clarté est masquée par une autorité qui ne la reconnaît pas ; gardez votre sincérité, elle finira par percer.',
    T3_9 = 'Le voile est si épais qu''on voit les petites étoiles en plein midi. On se casse le bras droit ; il n''y a pas de faute, car rien n''était possible dans ces conditions.',
    T4_9 = 'Le rideau est épais, les étoiles brillent à midi. Vous rencontrez une personne qui vous ressemble ; ensemble vous pouvez surmonter l''obscurité : heureux.',
    T5_6 = 'Des talents viennent à soi. En s''entourant de personnes de valeur et en écoutant leurs avis, on gagne bénédiction et renommée : heureux.',
    T6_6 = 'Une maison opulente, la famille cachée derrière des paravents. On regarde par la porte : personne. L''orgueil de l''abondance isole ; pendant des années, on ne voit plus rien : malheureux.'
WHERE num = 55;

-- 56 : traits, du bas vers le haut, 6 6 9 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Celui qui a épuisé sa grandeur finit par perdre sa maison et doit vivre ailleurs. Le Voyageur fait ainsi suite à l''Abondance.',
    Connexion = 'Le feu brûle sur la montagne et ne s''y arrête pas : il court, comme l''étranger qui passe. La figure renversée est l''Abondance ; avec le Doux qui suit, elle montre que l''homme sans demeure doit apprendre la souplesse pour être accueilli.',
    Jugement = 'Le voyageur réussit par la simplicité. La constance porte chance à celui qui est loin de chez lui et se conduit avec discrétion. Le consultant, de passage dans un milieu qui n''est pas le sien, doit se montrer courtois, réservé et prudent, sans chercher à s''imposer.',
    CommentDecision = 'Le feu court sur la montagne, ne s''attarde nulle part : c''est la condition de l''étranger. Il n''a pas de position fixe et doit se conduire avec prudence, modestie et correction. Le trait souple au centre du trigramme supérieur montre la juste attitude : souplesse au-dehors, clarté au-dedans. Le consultant, en situation de passage, doit rester sobre et respecter les usages du lieu.',
    Image = 'Le feu court sur la montagne et ne s''y arrête pas. Dans les affaires de justice, on agit avec clarté et prudence, sans laisser traîner les procès ni retenir les gens plus longtemps que nécessaire.',
    T1_6 = 'Le voyageur s''occupe de broutilles. En s''attachant à des détails mesquins, il perd sa dignité et attire des ennuis.',
    T2_6 = 'Le voyageur arrive à l''auberge, avec ses biens, et gagne la confiance d''un jeune serviteur. Une conduite réservée et fiable lui assure un abri et des appuis.',
    T3_9 = 'L''auberge brûle, le voyageur perd son serviteur. L''arrogance et l''ingérence dans des affaires qui ne le regardent pas le mettent en danger.',
    T4_9 = 'Le voyageur trouve un abri, des biens et une hache. Il est en sécurité, mais le cœur n''est pas en paix : il sait qu''il n''est pas chez lui et doit rester sur ses gardes.',
    T5_6 = 'Une seule flèche suffit à abattre le faisan. Une conduite élégante dans un lieu étranger lui vaut l''éloge et une charge officielle.',
    T6_9 = 'L''oiseau voit son nid partir en fumée. Le voyageur passe de la gaieté aux lamentations ; par négligence, il a perdu ce qui le faisait vivre : l''insouciance à l''étranger coûte cher.'
WHERE num = 56;

-- 57 : traits, du bas vers le haut, 6 9 9 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'L''étranger n''est accueilli nulle part s''il ne se fait pas accepter par la douceur. Le Doux, le vent qui pénètre, vient donc après le Voyageur.',
    Connexion = 'Le vent redoublé : un souffle suit un souffle et pénètre partout. Dans chaque trigramme, un trait souple se place sous deux traits fermes. Renversée, la figure devient le Serein, le lac : l''un entre doucement, l''autre s''ouvre au-dehors.',
    Jugement = 'Pénétrer doucement réussit dans les petites choses. Il est utile d''avoir un but clair et de se placer sous la conduite d''une personne d''envergure.',
    CommentDecision = 'Un trait brisé sous deux traits pleins, redoublé : la souplesse se glisse sous la force et l''influence se répand comme le vent, qui s''infiltre partout sans rien briser. Le trait plein de la cinquième place donne la direction. Le consultant obtiendra davantage par une influence patiente et continue que par un coup d''éclat ; encore faut-il savoir précisément ce que l''on veut.',
    Image = 'Un vent qui suit un autre vent, sans relâche. Celui qui veut faire accepter une idée la répète, la précise, puis la met en œuvre ; ce n''est pas la force d''une seule annonce, c''est la persistance qui fait pénétrer les intentions.',
    T1_6 = 'Avancer, reculer. L''indécision paralyse ; prenez exemple sur la détermination d''un soldat, qui exécute sans hésiter ce qui a été décidé.',
    T2_9 = 'Pénétrer sous le lit. Des influences cachées sont à l''œuvre ; faites appel à ceux qui savent les débusquer et les nommer, et vous en serez délivré.',
    T3_9 = 'Une pénétration répétée. À force de réfléchir et de revenir sur chaque décision, on n''agit plus ; cette hésitation mène à l''humiliation.',
    T4_6 = 'Le regret disparaît ; à la chasse, on prend trois sortes de gibier. Une action bien menée, à partir d''une position modeste, profite à plusieurs : belle réussite.',
    T5_9 = 'Le regret disparaît, tout devient favorable. Le départ était médiocre, la fin sera bonne ; avant de changer, réfléchissez trois jours, et après le changement, observez-en les effets trois jours encore.',
    T6_9 = 'Pénétrer sous le lit, perdre ses biens et sa hache. Avoir tant fouillé les recoins que l''on a perdu ses moyens d''agir : persister dans cette voie est funeste.'
WHERE num = 57;

-- 58 : traits, du bas vers le haut, 9 9 6 9 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Ce qui a pénétré en profondeur apporte le contentement. Le Serein, la joie du lac, succède ainsi au Doux.',
    Connexion = 'Le lac redoublé : deux eaux qui se rejoignent et s''entretiennent. Dans chaque trigramme, un trait souple se montre au-dessus de deux traits fermes : la joie paraît au-dehors, la fermeté demeure au-dedans. La figure renversée est le Doux ; avec la Dispersion qui suit, elle rappelle que la joie se répand et se disperse.',
    Jugement = 'La joie partagée réussit, si elle reste droite. Une gaieté fondée sur la sincérité attire et retient les autres ; elle ouvre les cœurs là où la contrainte les fermerait. Le consultant doit cependant se garder de confondre plaisir et complaisance.',
    CommentDecision = 'Le lac redoublé : un trait brisé au-dessus de deux traits pleins, la douceur à l''extérieur, la fermeté à l''intérieur. La vraie joie est celle qui vient d''un cœur solide et qui se montre avec aménité. Le consultant gagnera les gens par la bonne humeur et la bienveillance plutôt que par la contrainte, à condition de ne pas confondre plaisir et complaisance.',
    Image = 'Deux lacs voisins qui mêlent leurs eaux et s''entretiennent l''un l''autre. Le consultant trouve sa joie la plus solide dans l''échange avec des amis : discuter, apprendre et s''exercer ensemble, chacun enrichissant l''autre sans s''épuiser.',
    T1_9 = 'Une joie paisible. Contentement calme, qui ne dépend de rien d''extérieur et ne cherche pas à plaire : c''est heureux, car rien ne peut l''ôter.',
    T2_9 = 'Une joie sincère. En restant fidèle à vos convictions même au contact de gens moins droits, vous écartez le regret ; ne vous laissez pas entraîner dans des plaisirs douteux.',
    T3_6 = 'Une joie que l''on va chercher. Courir après les plaisirs extérieurs vide l''âme : de mauvais augure. Celui qui n''a pas de joie en lui la cherche partout et ne la trouve nulle part.',
    T4_9 = 'Une joie que l''on soupèse. On hésite entre plusieurs satisfactions sans trouver la paix ; choisissez de vous éloigner de ce qui est douteux, et vous trouverez une joie véritable.',
    T5_9 = 'Se fier à ce qui ronge. Accorder sa confiance à des influences qui dissolvent peu à peu ce qui est solide est dangereux ; restez vigilant.',
    T6_6 = 'Une joie qui se laisse entraîner. Celui qui se laisse séduire par les plaisirs du moment perd la direction de sa vie ; sa gaieté n''est plus à lui mais à ce qui l''attire.'
WHERE num = 58;

-- 59 : traits, du bas vers le haut, 6 9 6 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'La joie se répand et finit par disperser ce qui était serré. La Dispersion vient donc après le Serein.',
    Connexion = 'Le vent souffle sur l''eau et disperse la glace ; il chasse les nuages. La figure renversée est la Limitation : l''une dissout ce qui s''est figé, l''autre donne des bornes à ce qui se répand.',
    Jugement = 'La dispersion réussit. On rassemble les cœurs autour de ce qui est sacré ou essentiel ; une grande entreprise devient alors possible, à condition de rester constant.',
    CommentDecision = 'Le vent souffle sur l''eau et disperse ce qui était figé : la glace fond, les rancunes se dissolvent. Le trait plein de la deuxième place et celui de la cinquième gardent le centre, ce qui évite que la dissolution ne devienne désordre. Le consultant doit dissoudre les rigidités et les égoïsmes qui séparent les gens, en les rassemblant autour de ce qui les dépasse.',
    Image = 'Un vent qui souffle sur les eaux et brise la glace. Lorsque les intérêts particuliers dispersent un groupe, on le rassemble autour de ce qui le dépasse, un idéal, un lieu, une fête commune ; c''est ce que faisaient les anciens en bâtissant des sanctuaires.',
    T1_6 = 'Porter secours avec un cheval vigoureux. Agissez vite, dès que la division commence, avant qu''elle ne s''aggrave : heureux.',
    T2_9 = 'Dans la dispersion, se précipiter vers son appui. Revenez à ce qui vous donne de la stabilité, vos valeurs, vos amis ; le regret disparaît.',
    T3_6 = 'Dissoudre son propre moi. Vous renoncez à vos intérêts personnels pour une tâche plus large ; vous n''aurez rien à regretter.',
    T4_6 = 'Dissoudre sa faction. En renonçant aux liens de groupe, on rend possible un rassemblement plus large ; c''est un grand bonheur, que les gens ordinaires ne comprennent pas.',
    T5_9 = 'Dissoudre les mauvaises humeurs en lançant un grand appel. Une initiative forte du centre, comme la sueur qui chasse la fièvre, rassemble tout le monde : aucune faute.',
    T6_9 = 'Dissoudre son sang. S''éloigner du danger et préserver les siens n''a rien de blâmable : partez avant que le mal ne vous atteigne.'
WHERE num = 59;

-- 60 : traits, du bas vers le haut, 9 9 6 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Rien ne peut s''éparpiller indéfiniment ; il faut tôt ou tard fixer des bornes. La Limitation fait ainsi suite à la Dispersion.',
    Connexion = 'Au-dessus du lac, il y a l''eau : le lac a ses rives, et l''eau ne peut y demeurer qu''en quantité limitée. La figure renversée est la Dispersion ; avec la Vérité intérieure qui suit, elle montre que la mesure n''est féconde que si l''on y croit.',
    Jugement = 'La limitation réussit. Mais une limitation trop dure, vécue comme une amertume, ne peut être maintenue longtemps. Le consultant doit se fixer des bornes raisonnables, dans ses dépenses, son temps, ses engagements, sans aller jusqu''à la privation qui finirait par le faire céder.',
    CommentDecision = 'L''eau se déverse dans le lac, qui ne peut en contenir qu''une certaine quantité : toute chose a ses limites. Les traits pleins et brisés sont répartis en proportion, et les traits pleins tiennent le centre. Le consultant doit se fixer des règles et des bornes qui lui permettent d''avancer, sans tomber dans une rigueur qui étouffe : la mesure doit elle-même être mesurée.',
    Image = 'Un lac dont les rives retiennent l''eau qui s''y déverse. Le consultant fixe des mesures, des horaires, des budgets, et réfléchit à ce qui fait une conduite juste ; une limite claire libère plus qu''elle n''enferme, parce qu''elle dit où s''arrêter.',
    T1_9 = 'Ne pas franchir la porte de sa cour. Le moment n''est pas propice ; savoir se retenir et garder le silence évite l''erreur.',
    T2_9 = 'Ne pas franchir la porte de la cour, alors qu''il faudrait sortir. Retenir son action quand le moment d''agir est venu fait manquer l''occasion : funeste.',
    T3_6 = 'Ne pas connaître de limite, puis gémir. Celui qui s''est laissé aller subit les conséquences ; s''il les reconnaît, il n''a personne d''autre à blâmer.',
    T4_6 = 'Une limitation acceptée avec sérénité. Les bornes que l''on s''impose sans effort, parce qu''on en comprend le sens, portent leurs fruits : succès.',
    T5_9 = 'Une limitation douce. Celui qui s''impose d''abord à lui-même ce qu''il demande aux autres est suivi avec joie : heureux, et aller de l''avant vaut l''estime.',
    T6_6 = 'Une limitation amère. La rigueur excessive est de mauvais augure si l''on s''y accroche ; mais elle peut parfois sauver d''une perte plus grave, et le regret passe.'
WHERE num = 60;

-- 61 : traits, du bas vers le haut, 9 9 6 6 9 9
UPDATE HEXAGRAMMES SET
    ordre = 'Des règles tenues avec justesse inspirent confiance. La Vérité intérieure vient donc après la Limitation.',
    Connexion = 'Le vent souffle au-dessus du lac et en touche la surface : l''influence invisible agit au fond. Deux traits souples au centre, entourés de traits fermes : un cœur vide, une fermeté tout autour. La figure, symétrique, reste la même retournée ; son opposée est la Prépondérance du petit.',
    Jugement = 'La sincérité intérieure touche même les porcs et les poissons, les êtres les plus indifférents : c''est heureux. Une grande entreprise est possible, et la constance est favorable.',
    CommentDecision = 'Deux traits brisés au centre, entourés de traits pleins : le cœur est vide de préjugés et ouvert, tandis que les traits pleins du centre de chaque trigramme assurent la fermeté. Le vent souffle sur le lac et le pénètre jusqu''au fond. Le consultant ne doit pas chercher à convaincre par la force mais par une bonne foi qui touche les plus réticents ; c''est elle qui rend possible une grande entreprise.',
    Image = 'Le vent passe sur le lac et en agite les profondeurs. Dans l''exercice de la justice, on examine les causes avec compréhension et l''on diffère les sentences les plus graves, pour laisser une chance au repentir.',
    T1_9 = 'Être prêt. La confiance qui repose sur sa propre préparation est heureuse ; si l''on a des arrière-pensées, on perd cette tranquillité.',
    T2_9 = 'Un oiseau appelle dans l''ombre et le sien lui répond. La sincérité profonde éveille l''écho, même à distance et sans rien dire ; ce que l''on a de meilleur, on a envie de le partager.',
    T3_6 = 'On trouve un compagnon, et l''humeur s''emballe : on s''anime, on s''effondre, on s''afflige, on exulte. Une dépendance affective fait passer par tous les états ; votre humeur est entre les mains d''un autre.',
    T4_6 = 'La lune est presque pleine, le cheval de l''attelage s''éloigne. Pour vous élever, renoncez à un partenaire qui vous attire vers le bas : pas de faute.',
    T5_9 = 'Une sincérité qui relie fermement. Celui qui est au centre unit les autres par la force de sa loyauté : sans reproche.',
    T6_9 = 'Le cri du coq monte jusqu''au ciel. Des paroles qui se veulent sublimes sans être soutenues par une conduite vraie se perdent ; persister ainsi est funeste.'
WHERE num = 61;

-- 62 : traits, du bas vers le haut, 6 6 9 9 6 6
UPDATE HEXAGRAMMES SET
    ordre = 'Celui qui se sait digne de confiance ose agir, et il en fait volontiers un peu trop. La Prépondérance du petit succède ainsi à la Vérité intérieure.',
    Connexion = 'Le tonnerre sur la montagne : un bruit lointain qui ne dépasse guère la crête. Quatre traits souples entourent deux traits fermes au centre : l''oiseau a le corps au milieu et les ailes au bord. La figure, symétrique, reste la même retournée ; son opposée est la Vérité intérieure.',
    Jugement = 'La prépondérance du petit. On réussit dans les petites choses, pas dans les grandes, à condition de rester droit. L''oiseau qui passe le rappelle : mieux vaut voler bas que monter trop haut, et c''est en restant près du sol que l''on réussit le mieux.',
    CommentDecision = 'Quatre traits brisés enveloppent deux traits pleins : le faible l''emporte, et la force reste au centre, limitée. La figure rappelle un oiseau aux ailes déployées. Le consultant doit s''en tenir à des gestes modestes et soigneux, sans chercher l''exploit ; ce n''est pas le moment de s''élever au-dessus de sa condition.',
    Image = 'Le tonnerre gronde sur la montagne, mais son grondement est lointain. Dans les temps de ce genre, on pèche plutôt par excès de respect, de retenue dans la peine ou de frugalité que par leur contraire : ce léger excès de mesure est juste.',
    T1_6 = 'L''oiseau s''envole trop tôt. Vouloir aller vite et haut avant d''être prêt mène au malheur ; restez au nid, encore un peu, et suivez les usages établis.',
    T2_6 = 'Passer à côté de l''ancêtre pour rejoindre l''aïeule, s''adresser au serviteur faute d''atteindre le prince. Contentez-vous d''une démarche indirecte, par l''intermédiaire de quelqu''un de modeste : c''est juste.',
    T3_9 = 'Ne pas prendre de précautions extraordinaires. Ne croyez pas que votre droiture suffit à vous protéger : quelqu''un pourrait vous frapper par surprise. Soyez prudent.',
    T4_9 = 'Ne pas dépasser, mais aller à sa rencontre. Il est dangereux d''aller plus loin ; restez sur vos gardes et ne persévérez pas dans l''action.',
    T5_6 = 'Le ciel se charge sans que l''averse vienne. Le prince va chercher jusque dans sa grotte celui qui se cache : pour réaliser votre projet, cherchez des collaborateurs discrets mais compétents.',
    T6_6 = 'Dépasser sans rencontrer. L''oiseau s''envole trop loin et se perd ; vouloir dépasser toute mesure attire le malheur, que l''on s''inflige soi-même.'
WHERE num = 62;

-- 63 : traits, du bas vers le haut, 9 6 9 6 9 6
UPDATE HEXAGRAMMES SET
    ordre = 'Celui qui va un peu au-delà des autres parvient à conduire les choses à leur terme. Après l''accomplissement vient donc à la suite de la Prépondérance du petit.',
    Connexion = 'L''eau au-dessus du feu : chaque trait est à la place que demande sa nature, les fermes aux places impaires, les souples aux places paires. Tout est en ordre, et c''est pourquoi l''équilibre est fragile. Renversée, la figure devient Avant l''accomplissement, dernière du livre, où chaque trait est hors de sa place.',
    Jugement = 'Tout est en place, et seules de petites choses restent à faire. La constance est nécessaire, car un commencement heureux peut finir dans la confusion si l''on se relâche.',
    CommentDecision = 'Chaque trait est à sa juste place : les pleins aux places impaires, les brisés aux places paires. C''est l''équilibre parfait, mais un équilibre qui ne peut que se rompre. L''eau est au-dessus du feu : si l''on ne veille pas, l''eau éteint le feu ou le feu évapore l''eau. Le consultant doit entretenir ce qui est achevé et rester vigilant, car c''est au sommet de la réussite que commence le relâchement.',
    Image = 'L''eau posée au-dessus du feu : la cuisson se fait, mais un débordement ou une flambée peut tout gâcher. Quand tout va bien, le consultant pense aux accidents possibles et prend ses précautions d''avance, pendant qu''il en a le loisir.',
    T1_9 = 'On freine les roues, on se mouille la queue. Ralentir au moment où tout pousse à aller de l''avant est sage ; vous n''aurez rien à vous reprocher.',
    T2_6 = 'La femme perd le rideau de sa voiture. Ne courez pas après ce qui vous est retiré : dans sept jours, cela vous sera rendu.',
    T3_9 = 'Le grand ancêtre combat le pays des démons, la victoire vient en trois ans. Une grande entreprise coûte cher et demande du temps ; ne confiez pas le pouvoir à des médiocres.',
    T4_6 = 'Les vêtements les plus fins se changent en haillons. Même dans la réussite, des fissures apparaissent ; restez prudent toute la journée.',
    T5_9 = 'Un grand sacrifice à l''est rapporte moins qu''une humble offrande à l''ouest. La sincérité compte plus que la magnificence des gestes.',
    T6_6 = 'On se mouille la tête. Ayant franchi la rivière, on se retourne pour regarder en arrière et l''on risque de se noyer : ne vous attardez pas sur le passé.'
WHERE num = 63;

-- 64 : traits, du bas vers le haut, 6 9 6 9 6 9
UPDATE HEXAGRAMMES SET
    ordre = 'Aucune chose ne peut s''achever pour de bon. Le livre se clôt donc non sur l''accomplissement, mais sur Avant l''accomplissement : une fin qui prépare déjà un nouveau départ.',
    Connexion = 'Le feu au-dessus de l''eau : chaque élément va vers sa région, le feu monte, l''eau descend, et ils ne se rencontrent pas. Aucun trait n''est à la place que demanderait sa nature, mais chacun répond à son correspondant. La figure renversée est Après l''accomplissement ; ensemble elles ferment le cycle et le rouvrent.',
    Jugement = 'Avant l''accomplissement, la réussite est encore possible. Mais celui qui touche presque l''autre rive et se laisse aller à la dernière minute se mouille comme le jeune renard qui lève mal la queue : rien n''est encore acquis, ne relâchez pas votre attention.',
    CommentDecision = 'Aucun trait n''est à sa place : tout est encore en désordre, mais chaque trait répond à son correspondant. C''est le temps du passage, de l''inachevé, plein de promesses. Le feu monte, l''eau descend : les forces ne se rencontrent pas encore. Le consultant doit agir avec prudence, comme un vieux renard sur la glace, et mettre chaque chose à sa place.',
    Image = 'La flamme monte, l''eau descend : chacun suit sa pente et rien ne se combine encore. Le consultant commence par examiner chaque élément avec soin et le mettre à la place qui lui convient ; c''est de cette mise en ordre patiente que naîtra l''accomplissement.',
    T1_6 = 'On se mouille la queue. Se lancer trop tôt, sans mesurer la difficulté, apporte l''humiliation ; l''ardeur ne remplace pas la connaissance du terrain.',
    T2_9 = 'On freine les roues. Se retenir et attendre le moment favorable est juste ; la constance porte chance, et la force gardée en réserve servira quand l''heure viendra.',
    T3_6 = 'Avant l''accomplissement, se lancer à l''assaut est funeste. Il est pourtant bon d''entreprendre un grand passage : changez de terrain, rassemblez des forces neuves plutôt que de forcer.',
    T4_9 = 'La constance porte chance, le regret disparaît. Il faut s''attaquer résolument à ce qui est obscur et nuisible ; l''effort durera des années, mais il sera largement récompensé.',
    T5_6 = 'La constance porte chance, aucun regret. La lumière de la personne de valeur est authentique ; la victoire fait rayonner sa sincérité : heureux.',
    T6_9 = 'Boire du vin dans la confiance, sans reproche. Mais si l''on se mouille la tête dans l''ivresse, on perd la mesure et la confiance : la célébration ne doit pas tourner à l''excès.'
WHERE num = 64;
